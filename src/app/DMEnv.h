#pragma once

namespace DMEnv {

/// Whether the developers' tools, such as the environment panel, are offered: QUILLMARK_DEVELOPMENT=1.
bool isDevelopmentEnv();

} // namespace DMEnv
