/*
 * Holds the school's four switches for class and grade averages and ranks, and applies them. The
 * switches are read from the configuration reply and stored as the table's content. The shownOf
 * methods return copies of an exam or subject without the hidden figures, and the text methods
 * tell the parent which figures are hidden.
 */
#include "score/model/KWSchoolConfigModel.h"

KWSchoolConfigModel KWSchoolConfigModel::fromConfiguration(const Json& data)
{
    KWSchoolConfigModel config;
    config.isShowClassAvg = data["classAvg"].flag();
    config.isShowClassRank = data["classRank"].flag();
    config.isShowGradeAvg = data["gradeAvg"].flag();
    config.isShowGradeRank = data["gradeRank"].flag();
    return config;
}

std::optional<KWSchoolConfigModel> KWSchoolConfigModel::stored()
{
    // Gives the row with the lowest Id, or nothing while no configuration has been stored.
    return firstWithCriteria("order by Id");
}

bool KWSchoolConfigModel::store()
{
    // replaceAll works on a list of rows, so a copy of this object goes in, and the Id it has
    // afterwards is copied back to keep this object in step with its row.
    QList<KWSchoolConfigModel> rows{*this};
    const bool isStored = replaceAll(rows);
    Id = rows[0].Id;
    return isStored;
}

namespace {

// Pairs a switch with the name of its figure, so that whyHidden can serve ranks and averages
// alike.
struct Named {
    bool KWSchoolConfigModel::*shown;
    const char* name;
};

/// Names the hidden ones of `figures`, or the last where none is hidden.
QString whyHidden(const KWSchoolConfigModel& school, std::initializer_list<Named> figures)
{
    QStringList hidden;
    for (const Named& figure : figures) {
        // With both ranks hidden the text ends in "班级排名和年级排名", and with only the class rank hidden
        // in "班级排名".
        if (!(school.*figure.shown))
            hidden << figure.name;
    }
    // The last element is read through std::data because an initializer_list has no index
    // operator. The list must not be empty.
    if (hidden.isEmpty())
        hidden << std::data(figures)[figures.size() - 1].name;
    return "Quillmark已经根据学校或相关教育部门的要求，隐藏了本校" + hidden.join("和");
}

} // namespace

QString KWSchoolConfigModel::whyRanksHiddenText() const
{
    return whyHidden(*this, {{&KWSchoolConfigModel::isShowClassRank, "班级排名"},
                             {&KWSchoolConfigModel::isShowGradeRank, "年级排名"}});
}

QString KWSchoolConfigModel::whyAveragesHiddenText() const
{
    return whyHidden(*this, {{&KWSchoolConfigModel::isShowClassAvg, "班级平均分"},
                             {&KWSchoolConfigModel::isShowGradeAvg, "年级平均分"}});
}

// Works on exams and subjects alike through the field names they share. Fields that only one of
// them has are cleared in its own shownOf.
template<class Result>
void KWSchoolConfigModel::takeHidden(Result& result) const
{
    // The difference goes along with the average, which it would reveal: a total of 90 that is 5
    // above gives 85.
    if (!isShowClassAvg) {
        result.classAvg.reset();
        result.compareClassAvg.reset();
    }
    if (!isShowGradeAvg) {
        result.gradeAvg.reset();
        result.compareGradeAvg.reset();
    }
    if (!isShowClassRank) {
        result.classRank.reset();
        result.classRankChange = 0;
        result.classDefeatPercent.reset();
        result.progressMedal = 0;
    }
    // The derived shares go too, since a gradeRankPersent of 0.1 in a grade of 300 tells rank 30.
    // For the medal 0 means none.
    if (!isShowGradeRank) {
        result.gradeRank.reset();
        result.gradeRankPersent.reset();
        result.gradeDefeatPercent.reset();
        result.scoreMedal = 0;
    }
}

// The exam is taken by value, so the caller's copy keeps all its figures. The subjects inside are
// passed through the other overload, or their ranks and averages would remain.
KWExamModel KWSchoolConfigModel::shownOf(KWExamModel exam) const
{
    takeHidden(exam);
    if (!isShowGradeRank)
        exam.gradeRankChange = 0;
    for (KWSubjectScoreModel& subject : exam.subjectScoreModels)
        subject = shownOf(std::move(subject));
    return exam;
}

KWSubjectScoreModel KWSchoolConfigModel::shownOf(KWSubjectScoreModel subject) const
{
    takeHidden(subject);
    if (!isShowClassRank)
        subject.classRankPersent.reset();
    return subject;
}
