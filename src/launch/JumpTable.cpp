/*
 * Turns the mode number of a jump into a new screen by searching a table of modes, factories and
 * permitted sources. The first entry that fits both mode and source has its factory called with
 * the jump's data, which some factories ignore and others can answer with null.
 */
#include "launch/JumpTable.h"

#include "me/view/KWAboutViewController.h"
#include "me/view/KWNoticeCenterViewController.h"
#include "practice/view/KWPracticeListViewController.h"
#include "practice/view/KWTutorListViewController.h"
#include "report/view/KWAnalyticReportViewController.h"
#include "score/model/KWScoreRankService.h"
#include "score/view/KWRankOtherViewController.h"
#include "score/view/KWScoreQueryDetailViewController.h"
#include "ui/web/KWWebViewController.h"

namespace {

// These numbers are matched against the int that arrives with a jump, so they must keep their
// values. A number without an entry, such as 4, leads nowhere.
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
    // Left empty, the entry serves every source.
    std::optional<Routes::JumpSource> onlyFrom{};
};

KWViewController* webPage(const QString& address)
{
    return address.isEmpty() ? nullptr : new KWWebViewController(address);
}

template<class Screen>
KWViewController* forJump(const QString&)
{
    return new Screen(ForJump());
}

template<class Screen>
KWViewController* plain(const QString&)
{
    return new Screen;
}

KWViewController* scoreDetail(const QString& examId)
{
    const auto exam = KWScoreRankService::fetchExamAnalyticInfoWithExamId(examId);
    return exam ? new KWScoreQueryDetailViewController(*exam) : nullptr;
}

constexpr Jump jumps[] = {
    {WebPage, webPage},
    {AnalyticReport, forJump<KWAnalyticReportViewController>, Routes::JumpSource::Advertisement},
    {XArchive, forJump<KWRankOtherViewController>},
    {Tutoring, forJump<KWTutorListViewController>},
    {Practice, forJump<KWPracticeListViewController>},
    {Notices, plain<KWNoticeCenterViewController>},
    {About, plain<KWAboutViewController>},
    {ScoreDetail, scoreDetail, Routes::JumpSource::Notification},
};

} // namespace

KWViewController* screenForJump(Routes::JumpSource source, int mode, const QString& data)
{
    for (const Jump& jump : jumps) {
        // With onlyFrom empty, value_or() compares the source with itself and passes. ScoreDetail
        // asked for by an advertisement matches the mode but not the source, so the search ends in
        // null.
        if (jump.mode == mode && jump.onlyFrom.value_or(source) == source)
            return jump.makeScreen(data);
    }
    return nullptr;
}
