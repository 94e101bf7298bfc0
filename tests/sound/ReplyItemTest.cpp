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

/// Values of kinds that the field cannot take; none for a field that takes any.
template<class T>
QList<QJsonValue> otherKindsOf()
{
    const QJsonValue object = QJsonObject{{"n", 1}};
    const QJsonValue list = QJsonArray{1};
    if constexpr (std::is_same_v<T, QString>)
        return {object, list, true};
    else if constexpr (field::Number<T>)
        return {"六百", "昨天", object, list};
    else if constexpr (std::is_same_v<T, Json>)
        return {};
    else if constexpr (field::isA<T, std::optional>)
        return otherKindsOf<typename T::value_type>();
    else if constexpr (field::isA<T, QList>)
        return {"x", 1, object};
    else
        return {"x", 1, list};
}

/// A value of another kind that the field converts, and the same value in the field's own kind: numbers and numeric
/// texts convert either way.
template<class T>
std::optional<std::pair<QJsonValue, QJsonValue>> convertedOf()
{
    if constexpr (std::is_same_v<T, QString>)
        return std::pair(QJsonValue(12), QJsonValue("12"));
    else if constexpr (field::Number<T> && !std::is_same_v<T, bool>)
        return std::pair(QJsonValue("12"), QJsonValue(12));
    else if constexpr (field::isA<T, std::optional>)
        return convertedOf<typename T::value_type>();
    else
        return std::nullopt;
}

/// Each field of the record with its JSON key, a value it takes, ones it cannot take and one that it converts.
struct FieldSample {
    QByteArray name;
    QString key;
    QJsonValue value;
    QList<QJsonValue> otherKinds;
    std::optional<std::pair<QJsonValue, QJsonValue>> converted;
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
            (samples.append({.value = sampleOf<Fields>(),
                             .otherKinds = otherKindsOf<Fields>(),
                             .converted = convertedOf<Fields>()}),
             ...);
        },
        probe.fields());
    for (qsizetype index = 0; index < samples.size(); ++index) {
        samples[index].name = Record::properties()[index];
        samples[index].key = keys[index];
        // A field that its record reads itself takes the kinds that the record knows.
        if (readByHand.contains(samples[index].name))
            samples[index].otherKinds.clear();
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
    const auto read = [](const QJsonValue& item) { return Record::fromReply(item); };
    const auto with = [&full](const QString& key, const QJsonValue& value) {
        QJsonObject item = full;
        item.insert(key, value);
        return item;
    };
    ASSERT_TRUE(read(full));

    EXPECT_EQ(read(QJsonObject()).has_value(), needed.isEmpty()) << "an empty item";
    for (const FieldSample& sample : samples) {
        const std::string field = sample.name.toStdString();
        QJsonObject without = full;
        without.remove(sample.key);
        const std::optional<Record> unset = read(without);
        EXPECT_EQ(unset.has_value(), !needed.contains(sample.name)) << "without " << field;
        EXPECT_EQ(read(with(sample.key, QJsonValue::Null)), unset) << "with a null " << field;
        // A member of another kind leaves its field as a new record has it, and the item is kept.
        for (const QJsonValue& otherKind : sample.otherKinds) {
            const std::optional<Record> item = read(with(sample.key, otherKind));
            EXPECT_EQ(item, unset) << "with " << field << " " << Json(otherKind).serialized().toStdString();
            EXPECT_EQ(Record::listFromReply(QJsonArray{full, with(sample.key, otherKind)}).has_value(),
                      unset.has_value())
                << "a list with " << field << " of another kind";
        }
        if (sample.converted) {
            const auto& [other, own] = *sample.converted;
            const std::optional<Record> converted = read(with(sample.key, other));
            EXPECT_TRUE(converted) << field << " converted";
            EXPECT_EQ(converted, read(with(sample.key, own))) << field << " converted";
            EXPECT_NE(converted, unset) << field << " converted";
        }
        if (needed.contains(sample.name) && sample.value.isString()) {
            EXPECT_FALSE(read(with(sample.key, ""))) << "with an empty " << field;
        }
    }
    for (const QJsonValue& other : {QJsonValue(1), QJsonValue("x"), QJsonValue(), QJsonValue(QJsonArray{full})})
        EXPECT_FALSE(read(other));

    EXPECT_EQ(Record::listFromReply(QJsonArray{full, full}).value_or(QList<Record>()).size(), 2);
    EXPECT_EQ(Record::listFromReply(QJsonArray()).value_or(QList<Record>{{}}).size(), 0);
    for (const QJsonValue& list : {QJsonValue(QJsonArray{full, 1}), QJsonValue(QJsonArray{1, "x", QJsonValue()}),
                                   QJsonValue(QJsonArray{full, QJsonArray{full}}), QJsonValue("x"), QJsonValue(12),
                                   QJsonValue(full), QJsonValue()})
        EXPECT_FALSE(Record::listFromReply(list));
}

} // namespace

/// Every record that has a table is tried, so that a record added later is tried too.
TEST(ReplyItems, AnItemIsRefusedOnlyWhenItIsNoObjectOrLacksWhatItCannotLackAndAMemberOfAnotherKindLeavesItsFieldUnset)
{
    QByteArrayList tried;
    []<class... Records>(RecordList<Records...>, QByteArrayList& names) {
        ((checkItemsOf<Records>(), names.append(QMetaType::fromType<Records>().name())), ...);
    }(RecordClasses(), tried);
    for (const QByteArray& record : neededFields.keys())
        EXPECT_TRUE(tried.contains(record)) << record.toStdString() << " has no table";
}
