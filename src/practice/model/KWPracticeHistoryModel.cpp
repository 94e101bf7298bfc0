/*
 * Finds the months with one query, then reads each month's records with another, so a table
 * without rows gives an empty list.
 */
#include "practice/model/KWPracticeHistoryModel.h"

QList<QList<KWPracticeHistoryModel>> KWPracticeHistoryModel::listAllByMonth()
{
    QList<QList<KWPracticeHistoryModel>> months;
    for (const SqlRow& row :
         excuteQueryWithSql("select month from KWPracticeHistoryModel group by month order by timestamp DESC"))
        months.append(excuteQueryWithCriteria("where month = ? order by id ASC", {row["month"]}));
    return months;
}
