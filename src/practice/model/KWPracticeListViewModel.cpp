/*
 * Builds the data of the self-practice list. For the stored variant, each known subject code is
 * tested against the scores, the weak points and the runs; the codes that pass become entries, and
 * the constructor turns these into tile names and titles. The weak point counts are then added in
 * the order of those names, so that one index serves all the tile lists.
 */
#include "practice/model/KWPracticeListViewModel.h"

#include "app/KWUtility.h"
#include "report/model/KWKnowledgePointModel.h"
#include "score/model/KWScoreRankService.h"

#include <QJsonObject>

namespace {

constexpr int firstSubjectCode = 1;
constexpr int lastSubjectCode = 9;

template<class Record>
qint64 storedCount(const QString& subject)
{
    return Record::count("where subject = ?", {subject});
}

QList<Json> subjectsTaken(const QList<KWPracticeModel>& practices)
{
    QList<Json> entries;
    for (int code = firstSubjectCode; code <= lastSubjectCode; ++code) {
        const QString name = KWUtility::getSubjectName(code);
        // One source is enough. The counts are tried in turn, and a later one is skipped once an
        // earlier one has found something.
        if (storedCount<KWSubjectScoreModel>(name) > 0 || storedCount<KWKnowledgePointModel>(name) > 0 ||
            std::ranges::count(practices, name, &KWPracticeModel::subject) > 0)
            entries.append(Json(QJsonObject{{"subject", code}}));
    }
    return entries;
}

} // namespace

// The weak point counts and the two exam subjects stay empty here; only `withStoredSubjects` fills
// them.
KWPracticeListViewModel::KWPracticeListViewModel(const QList<KWPracticeModel>& practices,
                                                 const QList<Json>& subjectPackages)
    : originalPracticeArr(practices)
    , subjectPackageArr(subjectPackages)
{
    for (const Json& entry : subjectPackages) {
        subjectArr.append(PracticeRun::subjectOf(entry));
        stackViewItemArr.append("点击查看");
    }
    practiceArr = groupByDay(practices, [](const KWPracticeModel& run) {
        KWTableItem item = itemInPhase(run.phase, {"未完成", "未完成", "已完成"});
        item.text = run.subject;
        item.detailText = "孩子进行了一次针对练习，练习结束后，您可以在练习报告中和查看练习结果。";
        item.imageName = KWUtility::getPracticeSubjectImageNameWithSubjectName(run.subject);
        return item;
    });
}

KWPracticeListViewModel KWPracticeListViewModel::withStoredSubjects(const QList<KWPracticeModel>& practices)
{
    KWPracticeListViewModel list(practices, subjectsTaken(practices));
    for (const QString& subject : std::as_const(list.subjectArr))
        list.knowledgeArr.append(storedCount<KWKnowledgePointModel>(subject));
    // Without a stored exam both subjects get the `noSubject` text instead of staying empty.
    const auto latest = KWScoreRankService::fetchNewestExam();
    list.advantageSubject = latest ? latest->advantageSubject : KWExamModel::noSubject;
    list.disAdvantageSubject = latest ? latest->disAdvantageSubject : KWExamModel::noSubject;
    return list;
}
