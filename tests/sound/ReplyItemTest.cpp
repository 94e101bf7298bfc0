#include "launch/RecordClasses.h"

#include <gtest/gtest.h>

namespace {

/// The fields without which an object of a reply is no item of its record: an exam is known by its id, which every
/// exam of a reply is to carry and no two stored exams share. An item may leave out every other field of every record.
const QMap<QByteArray, QByteArrayList> neededFields{{"KWExamModel", {"examId"}}};

/// A value that the field takes.
template<class T>
QJsonValue sampleOf()
{
    if constexpr (std::is_same_v<T, QString>)
        return "1";
    else if constexpr (std::is_same_v<T, bool>)
        return true;
    else if constexpr (field::Number<T>)
        return 1;
    else if constexpr (field::isA<T, std::optional>)
        return sampleOf<typename T::value_type>();
    else if constexpr (field::isA<T, QList>)
        return QJsonArray();
    else
        return QJsonObject();
}

/// A value of a kind that the field cannot take; none for a field that takes any.
template<class T>
std::optional<QJsonValue> otherKindOf()
{
    if constexpr (std::is_same_v<T, QString>)
        return QJsonObject{{"n", 1}};
    else if constexpr (field::Number<T>)
        return "七";
    else if constexpr (std::is_same_v<T, Json>)
        return std::nullopt;
    else if constexpr (field::isA<T, std::optional>)
        return otherKindOf<typename T::value_type>();
    else
        return "x";
}

/// Each field of the record with its JSON key, a value it takes and one it cannot take.
struct FieldSample {
    QByteArray name;
    QString key;
    QJsonValue value;
    std::optional<QJsonValue> otherKind;
};

template<class Record>
QList<FieldSample> samplesOf()
{
    QStringList keys;
    if constexpr (requires { Record::modelCustomPropertyMapper(); })
        keys = field::jsonKeys(Record::properties(), Record::modelCustomPropertyMapper());
    else
        keys = field::jsonKeys(Record::properties(), {});
    QByteArrayList readByHand;
    if constexpr (requires { Record::readByHand(); })
        readByHand = Record::readByHand();
    QList<FieldSample> samples;
    const Record probe{};
    std::apply(
        [&]<class... Fields>(const Fields&...) {
            (samples.append({.value = sampleOf<Fields>(), .otherKind = otherKindOf<Fields>()}), ...);
        },
        probe.fields());
    for (qsizetype index = 0; index < samples.size(); ++index) {
        samples[index].name = Record::properties()[index];
        samples[index].key = keys[index];
        // A field that its record reads itself takes the kinds that the record knows.
        if (readByHand.contains(samples[index].name))
            samples[index].otherKind.reset();
    }
    return samples;
}

QJsonObject itemOf(const QList<FieldSample>& samples)
{
    QJsonObject item;
    for (const FieldSample& sample : samples)
        item.insert(sample.key, sample.value);
    return item;
}

template<class Record>
void checkItemsOf()
{
    const QByteArray name = QMetaType::fromType<Record>().name();
    SCOPED_TRACE(name.toStdString());
    const QByteArrayList needed = neededFields.value(name);
    const QList<FieldSample> samples = samplesOf<Record>();
    const QJsonObject full = itemOf(samples);
    const auto reads = [](const QJsonValue& item) { return Record::fromReply(item).has_value(); };
    ASSERT_TRUE(reads(full));

    EXPECT_EQ(reads(QJsonObject()), needed.isEmpty()) << "an empty item";
    for (const FieldSample& sample : samples) {
        QJsonObject without = full;
        without.remove(sample.key);
        EXPECT_EQ(reads(without), !needed.contains(sample.name)) << "without " << sample.name.toStdString();
        QJsonObject withNull = full;
        withNull.insert(sample.key, QJsonValue::Null);
        EXPECT_EQ(reads(withNull), !needed.contains(sample.name)) << "with a null " << sample.name.toStdString();
        if (sample.otherKind) {
            QJsonObject otherKind = full;
            otherKind.insert(sample.key, *sample.otherKind);
            EXPECT_FALSE(reads(otherKind)) << "with " << sample.name.toStdString() << " of another kind";
        }
        if (needed.contains(sample.name) && sample.value.isString()) {
            QJsonObject empty = full;
            empty.insert(sample.key, "");
            EXPECT_FALSE(reads(empty)) << "with an empty " << sample.name.toStdString();
        }
    }
    for (const QJsonValue& other : {QJsonValue(1), QJsonValue("x"), QJsonValue(), QJsonValue(QJsonArray{full})})
        EXPECT_FALSE(reads(other));

    EXPECT_EQ(Record::listFromReply(QJsonArray{full, full}).value_or(QList<Record>()).size(), 2);
    EXPECT_EQ(Record::listFromReply(QJsonArray()).value_or(QList<Record>{{}}).size(), 0);
    for (const QJsonValue& list : {QJsonValue(QJsonArray{full, 1}), QJsonValue(QJsonArray{1, "x", QJsonValue()}),
                                   QJsonValue("x"), QJsonValue(12), QJsonValue(full), QJsonValue()})
        EXPECT_FALSE(Record::listFromReply(list));
}

} // namespace

/// Every record that has a table is tried, so that a record added later is tried too.
TEST(ReplyItems, AnItemIsRefusedOnlyWhenItIsNoObjectHoldsAValueOfAnotherKindOrLacksWhatItCannotLack)
{
    QByteArrayList tried;
    []<class... Records>(RecordList<Records...>, QByteArrayList& names) {
        ((checkItemsOf<Records>(), names.append(QMetaType::fromType<Records>().name())), ...);
    }(RecordClasses(), tried);
    for (const QByteArray& record : neededFields.keys())
        EXPECT_TRUE(tried.contains(record)) << record.toStdString() << " has no table";
}
