#include "account/model/KWCollegeTypeIndexs.h"

QMap<QString, QString> KWCollegeTypeIndexs::getAllCollegeTypeIndexs()
{
    constexpr int firstCode = 10;
    QMap<QString, QString> codes;
    for (int code = firstCode; const QString& name : getAllCollegeTypeArray())
        codes.insert(name, QString::number(code++));
    return codes;
}

QStringList KWCollegeTypeIndexs::getAllCollegeTypeArray()
{
    return {"综合", "财经", "理工", "农林", "民族", "师范", "体育", "医药", "艺术", "语言", "政法"};
}
