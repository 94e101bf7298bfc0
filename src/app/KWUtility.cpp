/*
 * Looks up names, codes and picture names in fixed tables, and holds small rules for medals,
 * rounding and login names. The three subject picture functions share one table through
 * picturesOf, while names and codes share one list in which the position is the code. Unknown
 * input gets a fallback entry or an empty string, not an error.
 */
#include "app/KWUtility.h"

#include <QStringList>

#include <array>
#include <cmath>

namespace {

struct SubjectPictures {
    const char* subject;
    const char* score;
    const char* practice;
    const char* folder;
};

// Stands outside the table as the answer for names not found there; it comes first because two
// rows reuse its folder picture.
constexpr SubjectPictures otherSubject{"", "analytic_weizhi_icon", "raise_icon_others", "mistake_icon_qita_normal"};
constexpr std::array<SubjectPictures, 11> subjectPictures{{
    {"语文", "analytic_yuwen_icon", "raise_icon_chinese", "mistake_icon_yuwen_normal"},
    {"数学", "analytic_shuxue_icon", "raise_icon_match", "mistake_icon_shuxue_normal"},
    {"英语", "analytic_yingyu_icon", "raise_icon_english", "mistake_icon_yingyu_normal"},
    {"物理", "analytic_wuli_icon", "raise_icon_physics", "mistake_icon_wuli_normal"},
    {"化学", "analytic_huaxue_icon", "raise_icon_chemistry", "mistake_icon_huaxue_normal"},
    {"生物", "analytic_shengwu_icon", "raise_icon_biology", "mistake_icon_shengwu_normal"},
    {"政治", "analytic_zhengzhi_icon", "raise_icon_politics", "mistake_icon_zhengzhi_normal"},
    {"历史", "analytic_lishi_icon", "raise_icon_history", "mistake_icon_lishi_normal"},
    {"地理", "analytic_dili_icon", "raise_icon_geography", "mistake_icon_dili_normal"},
    {"理科", "analytic_like_icon", "raise_icon_li", otherSubject.folder},
    {"文科", "analytic_wenke_icon", "raise_icon_wen", otherSubject.folder},
}};

const SubjectPictures& picturesOf(const QString& subjectName)
{
    const auto found = std::ranges::find(subjectPictures, subjectName, &SubjectPictures::subject);
    return found == subjectPictures.end() ? otherSubject : *found;
}

const QStringList& subjectNamesByCode()
{
    // The position is the code, so a new name in the middle would shift the codes after it, and
    // the last entry must stay the catch-all.
    static const QStringList names{"全部", "语文", "数学", "英语", "物理", "化学",
                                   "生物", "政治", "历史", "地理", "其他"};
    return names;
}

} // namespace

QString KWUtility::getExamTypeString(qint64 type)
{
    static const QStringList names{"", "期中考试", "期末考试", "月考", "竞赛", "普通考试", "联考"};
    // value() gives an empty string for a negative or too large index, where names[type] would be
    // out of bounds.
    return names.value(type);
}

QString KWUtility::getSubjectName(qint64 code)
{
    return subjectNamesByCode().value(code);
}

int KWUtility::getSubjectTypeWithSubjectName(const QString& subjectName)
{
    const QStringList& names = subjectNamesByCode();
    // "理科" and "文科" have pictures but no code, so they get 10, the last index, as an unknown name
    // does.
    return int(names.contains(subjectName) ? names.indexOf(subjectName) : names.size() - 1);
}

QString KWUtility::getSubjectImageNameWithSubjectName(const QString& subjectName)
{
    return picturesOf(subjectName).score;
}

QString KWUtility::getPracticeSubjectImageNameWithSubjectName(const QString& subjectName)
{
    return picturesOf(subjectName).practice;
}

QString KWUtility::getWQCollectionViewSubjectImage(const QString& subjectName)
{
    return picturesOf(subjectName).folder;
}

QString KWUtility::getScoreMedalImage(float rankFraction)
{
    // Upper limits in rising order, as the first match wins: rank 10 of 100 is 0.1, which passes
    // over 0.05 and takes the 0.15 entry. Zero, negative fractions and those above 0.5 get no
    // medal.
    static constexpr std::pair<double, const char*> medals[]{
        {0.05, "shen_big_icon"}, {0.15, "ba_big_icon"}, {0.3, "you_big_icon"}, {0.5, "liang_big_icon"}};
    for (const auto& [atMost, picture] : medals) {
        if (rankFraction > 0 && double(rankFraction) <= atMost)
            return picture;
    }
    return {};
}

QString KWUtility::getProgressMedalImage(int placesGained)
{
    // Lower limits in falling order: 12 places miss 15 and take "silver_icon". With 5 first, each
    // gain from 5 up would end at copper.
    static constexpr std::pair<int, const char*> medals[]{{15, "gold_icon"}, {10, "silver_icon"}, {5, "copper_icon"}};
    for (const auto& [atLeast, picture] : medals) {
        if (placesGained >= atLeast)
            return picture;
    }
    return {};
}

float KWUtility::numberWithFloat(float value)
{
    // 86.25 becomes 862.5, rounds to 863 and gives 86.3.
    return std::round(value * 10.0f) / 10.0f;
}

bool KWUtility::isDistributeAccout(const QString& loginName)
{
    return loginName.contains('-');
}
