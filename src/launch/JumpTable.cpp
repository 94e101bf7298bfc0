#include "launch/JumpTable.h"

#include "ui/web/KWWebViewController.h"

namespace {

enum Mode {
    WebPage = 0,
    AnalyticReport = 2,
    XArchive = 3,
    Tutoring = 5,
    Practice = 6,
    Notices = 9,
    About = 10,
    ScoreDetail = 11,
};

struct Jump {
    Mode mode;
    KWViewController* (*makeScreen)(const QString& data);
    std::optional<Routes::JumpSource> onlyFrom{};
};

KWViewController* webPage(const QString& address)
{
    return address.isEmpty() ? nullptr : new KWWebViewController(address);
}

constexpr Jump jumps[] = {
    {WebPage, webPage},
};

} // namespace

KWViewController* screenForJump(Routes::JumpSource source, int mode, const QString& data)
{
    for (const Jump& jump : jumps) {
        if (jump.mode == mode && jump.onlyFrom.value_or(source) == source)
            return jump.makeScreen(data);
    }
    return nullptr;
}
