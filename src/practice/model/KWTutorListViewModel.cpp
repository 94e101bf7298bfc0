/*
 * Builds the rows of the tutoring list from the runs, grouped by day. Each row starts from
 * itemInPhase, which supplies the status and report texts, and then gets its title, one of four
 * descriptions and a picture.
 */
#include "practice/model/KWTutorListViewModel.h"

#include "app/KWUtility.h"
#include "platform/Format.h"
#include "score/model/ScoreSheet.h"

namespace {

constexpr QColor statusColor{153, 138, 135};

/// The rows take four texts in turn.
QString contentText(int position, const QString& subject)
{
    // Position 5 gives 5 % 4 = 1, the text that names the subject.
    switch (position % 4) {
    case 0:
        return format::fill("%@家长，老师为针对你的孩子最近学习掌握情况精心布置了练习哦。", scoreSheet::childName());
    case 1:
        return format::fill("老师给孩子布置%@练习啦，是专门针对他的知识点掌握情况量身定制的哦。", subject);
    case 2:
        return "根据你的孩子考试知识点掌握状况，老师专门给你的孩子布置了针对你薄弱知识点的提分练习。";
    default:
        return "老师分析孩子的薄弱知识点，并对薄弱知识点布置练习，这些是他提分的重点突破口。";
    }
}

} // namespace

KWTutorListViewModel::KWTutorListViewModel(const QList<KWTutorModel>& tutorings)
    : originalTutorArr(tutorings)
{
    tutorArr = groupByDay(tutorings, [position = 0](const KWTutorModel& run) mutable {
        // The statuses stand in the order of the phases from Begun to Reported, since itemInPhase
        // picks them by position. A run in no such phase starts from a blank item but still gets
        // the texts and picture below.
        KWTableItem item = itemInPhase(run.phase, {"正在练习", "等待批改", "已完成"});
        item.text = format::fill("%@  %@", run.teacherName, run.subject);
        item.detailText = contentText(position++, run.subject);
        item.additionTextOneColor = statusColor;
        item.additionJudge = !run.teacherAvatar.isEmpty();
        item.imageName =
            item.additionJudge ? run.teacherAvatar : KWUtility::getPracticeSubjectImageNameWithSubjectName(run.subject);
        return item;
    });
}
