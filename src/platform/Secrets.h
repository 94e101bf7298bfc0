#pragma once

#include <QString>

#include <optional>

/// Seals passwords and cookies for storage, under a random key that the desktop's keychain holds. Without a keychain,
/// or with the data moved by `QUILLMARK_HOME`, the key lies in a file that only its owner can read.
namespace secrets {

/// Printable text, different on every call.
QString seal(const QByteArray& secret);
/// Absent when the text was altered or sealed under another key.
std::optional<QByteArray> unseal(const QString& sealed);

} // namespace secrets
