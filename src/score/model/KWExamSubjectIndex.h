#pragma once

#include <QStringList>

namespace KWExamSubjectIndex {

/// The nine school subjects in a fixed order, which is not that of their codes.
inline QStringList indexs()
{
    return {"语文", "数学", "英语", "物理", "化学", "生物", "历史", "政治", "地理"};
}

} // namespace KWExamSubjectIndex
