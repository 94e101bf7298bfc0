#pragma once

#include <QString>

#include <functional>
#include <utility>

class KWGuideView;
class KWViewController;
class QImage;
struct KWExamModel;

template<typename Signature>
class Route;

/// A call whose target is supplied later. Until then it does nothing and answers an empty value.
template<typename Result, typename... Arguments>
class Route<Result(Arguments...)> {
public:
    void connect(std::function<Result(Arguments...)> function) { target = std::move(function); }

    Result operator()(Arguments... arguments) const
    {
        return target ? target(std::forward<Arguments>(arguments)...) : Result();
    }

private:
    std::function<Result(Arguments...)> target;
};

/// What a feature needs from a later feature or from the application around it. `launch/` connects the routes.
struct Routes {
    enum class Tab { Child, Improve, Me };

    /// The screens that an earlier feature has to recognise, for instance below itself on the navigation stack.
    enum class Screen { Other, Home, ExamList, StudyGuide };

    /// Who asks for a jump. The two share their modes, but each has one that the other lacks.
    enum class JumpSource { Notification, Advertisement };

    // Each of these pushes its screen on the navigation stack of `from`.
    /// The X archive of the newest stored exam. Answers false, and opens nothing, when no exam is stored.
    Route<bool(KWViewController* from)> openXArchive;
    Route<void(KWViewController* from, const KWExamModel& exam)> openAnalyticReport;
    Route<void(KWViewController* from)> openAnalyticReportList;
    Route<void(KWViewController* from)> openStudyGuide;
    Route<void(KWViewController* from)> openPracticeList;
    Route<void(KWViewController* from)> openTutorList;
    /// The sample practice report: type 1 is self practice, 0 tutoring.
    Route<void(KWViewController* from, int practiceType)> openExampleReport;
    Route<void(KWViewController* from, const QString& teacherId)> openTeacherInfo;

    /// A new screen for a jump mode and its data, or null when the mode leads nowhere.
    Route<KWViewController*(JumpSource source, int mode, const QString& data)> screenForJump;
    /// Which screen this is; `Other` also for null.
    Route<Screen(const KWViewController* screen)> identify;

    /// Lays the share sheet for a picture and its text over `host`.
    Route<void(KWViewController* host, const QString& text, const QImage& picture)> beginShare;

    Route<void(Tab tab)> selectTab;
    /// Counts the unread notices anew, for the tab bar's dot and the icon's badge.
    Route<void()> changeBadge;
    Route<int()> iconBadgeNumber;
    Route<void(int number)> setIconBadgeNumber;
    Route<KWGuideView*()> guideView;
};

inline Routes& routes()
{
    static Routes instance;
    return instance;
}
