#pragma once

#include "app/db/FieldCodec.h"

#include <QHash>

#include <tuple>

/// Names a record's fields, once. The list drives its JSON mapping, its columns and its equality; a member that is
/// not in it takes part in none of them.
#define KW_FIELDS(...)                                                                                                 \
    static constexpr const char* fieldList = #__VA_ARGS__;                                                             \
    auto fields()                                                                                                      \
    {                                                                                                                  \
        return std::tie(__VA_ARGS__);                                                                                  \
    }                                                                                                                  \
    auto fields() const                                                                                                \
    {                                                                                                                  \
        return std::tie(__VA_ARGS__);                                                                                  \
    }

/// Names the fields without which an object of a reply is no item of the record at all, as `KW_KEY(examId)`. A field
/// that an item may leave out is no key: an object without it is read with the field as a new record has it.
#define KW_KEY(...) static constexpr const char* keyList = #__VA_ARGS__;

/// Field name to JSON key, for the fields whose key is not their name.
using KWKeyMap = QMap<QByteArray, QString>;

namespace field {

QByteArrayList splitNames(const char* list);
QStringList jsonKeys(const QByteArrayList& names, const KWKeyMap& keyMap);

/// The indexes of the fields by their JSON key. Several fields may share a key: each field then names the next one.
struct KeyIndex {
    QHash<QString, qsizetype> first;
    /// -1 after the last field of a key.
    QList<qsizetype> next;
};
KeyIndex keyIndex(const QStringList& keys);
/// An object's values by field index, null where it has none. Goes through the object's members once, instead of
/// looking each field's key up among them.
QList<Json> valuesByField(const Json& json, const KeyIndex& index, qsizetype fieldCount);

} // namespace field

/// The base of a record that maps from JSON but has no table. A record may bring its own
/// `static KWKeyMap modelCustomPropertyMapper()`, and `void modelCustomTransformFromDictionary(const Json&)` to finish
/// what the keys alone cannot say; the fields that it reads there in kinds of their own it names in
/// `static QByteArrayList readByHand()`.
template<class Record>
struct KWRecord {
    static const QByteArrayList& properties()
    {
        static const QByteArrayList names = field::splitNames(Record::fieldList);
        return names;
    }

    /// A key that is missing, null or of another kind leaves its field as a new record has it.
    static Record fromJson(const Json& json)
    {
        Record record;
        record.setFromJson(json);
        return record;
    }

    /// One record for each object in an array.
    static QList<Record> listFromJson(const Json& json)
    {
        return field::fromJson<QList<Record>>(json).value_or(QList<Record>());
    }

    /// Whether the object can be read as the record: its key fields (`KW_KEY`) are present, and a text key is not
    /// empty. A value of another kind leaves its field as a new record has it and takes nothing from the item. A record
    /// may add what its parts need with `static bool canReadParts(const Json&)`.
    static bool canRead(const Json& json)
    {
        if (!json.isObject())
            return false;
        const QList<Json> values = field::valuesByField(json, keyIndex(), properties().size());
        bool readable = true;
        forEachField(probe(), [&]<class T>(const T&, qsizetype index) {
            if (keyFields().contains(index))
                readable = readable && isPresentKey<T>(values[index]);
        });
        if constexpr (requires { Record::canReadParts(json); })
            readable = readable && Record::canReadParts(json);
        return readable;
    }

    /// Whether the value is a list, perhaps empty, whose every item `canRead`.
    static bool canReadList(const Json& json)
    {
        const QList<Json> items = json.items();
        return json.isArray() && std::ranges::all_of(items, [](const Json& item) { return canRead(item); });
    }
    /// The same for a list within an object of a reply, which may also be missing or of another kind.
    static bool canReadPartList(const Json& json) { return !json.isArray() || canReadList(json); }

    /// The record that an object of a reply stands for, as `fromJson` gives it; absent unless `canRead`. Each value
    /// is found and converted once. A record that brings
    /// `bool readParts(const Json&)` reads its parts with it, which answers whether they could be read, in place of
    /// `canReadParts`.
    static std::optional<Record> fromReply(const Json& json)
    {
        if (!json.isObject())
            return std::nullopt;
        const QList<Json> values = field::valuesByField(json, keyIndex(), properties().size());
        std::optional<Record> record(std::in_place);
        bool readable = true;
        forEachField(*record, [&]<class T>(T& field, qsizetype index) {
            field::readInto(values[index], field);
            if (keyFields().contains(index))
                readable = readable && isPresentKey<T>(values[index]);
        });
        if constexpr (requires { record->readParts(json); })
            readable = readable && record->readParts(json);
        else if constexpr (requires { Record::canReadParts(json); })
            readable = readable && Record::canReadParts(json);
        if (!readable)
            return std::nullopt;
        if constexpr (requires { record->modelCustomTransformFromDictionary(json); })
            record->modelCustomTransformFromDictionary(json);
        return record;
    }

    /// The records of a reply's list, which may replace stored rows; absent unless `canReadList`.
    static std::optional<QList<Record>> listFromReply(const Json& json)
    {
        if (!json.isArray())
            return std::nullopt;
        const QList<Json> items = json.items();
        QList<Record> records;
        records.reserve(items.size());
        for (const Json& item : items) {
            std::optional<Record> record = fromReply(item);
            if (!record)
                return std::nullopt;
            records.append(std::move(*record));
        }
        return records;
    }
    /// The same for a list within an object of a reply, which may also be missing or of another kind, and then holds
    /// no record.
    static std::optional<QList<Record>> partListFromReply(const Json& json)
    {
        return json.isArray() ? listFromReply(json) : std::optional(QList<Record>());
    }

    /// Overwrites the fields for which the object has a value.
    void setFromJson(const Json& json)
    {
        const QList<Json> values = field::valuesByField(json, keyIndex(), properties().size());
        forEachField(self(), [&]<class T>(T& field, qsizetype index) {
            if (auto value = field::fromJson<T>(values[index]))
                field = std::move(*value);
        });
        if constexpr (requires { self().modelCustomTransformFromDictionary(json); })
            self().modelCustomTransformFromDictionary(json);
    }

    /// Absent fields are left out.
    QJsonObject toJson() const
    {
        QJsonObject object;
        forEachField(self(), [&](const auto& field, qsizetype index) {
            if (const QJsonValue value = field::toJson(field); !value.isNull())
                object.insert(jsonKeys()[index], value);
        });
        return object;
    }

    friend bool operator==(const Record& left, const Record& right)
    {
        if constexpr (requires { left.Id; }) {
            if (left.Id != right.Id)
                return false;
        }
        return left.fields() == right.fields();
    }

protected:
    Record& self() { return static_cast<Record&>(*this); }
    const Record& self() const { return static_cast<const Record&>(*this); }

    template<class Self, class Visitor>
    static void forEachField(Self& record, Visitor visit)
    {
        qsizetype index = 0;
        std::apply([&](auto&... fields) { (visit(fields, index++), ...); }, record.fields());
    }

private:
    static const QStringList& jsonKeys()
    {
        static const QStringList keys = [] {
            if constexpr (requires { Record::modelCustomPropertyMapper(); })
                return field::jsonKeys(properties(), Record::modelCustomPropertyMapper());
            else
                return field::jsonKeys(properties(), {});
        }();
        return keys;
    }
    static const Record& probe()
    {
        static const Record record{};
        return record;
    }
    /// A key field's value reads as its type, and a text key is not empty.
    template<class T>
    static bool isPresentKey(const Json& value)
    {
        const std::optional<T> key = field::fromJson<T>(value);
        if constexpr (std::is_same_v<T, QString>)
            return key && !key->isEmpty();
        else
            return key.has_value();
    }
    /// The indexes of the key fields.
    static const QList<qsizetype>& keyFields()
    {
        static const QList<qsizetype> indexes = [] {
            QList<qsizetype> found;
            if constexpr (requires { Record::keyList; }) {
                for (const QByteArray& name : field::splitNames(Record::keyList))
                    found.append(properties().indexOf(name));
                Q_ASSERT_X(!found.contains(-1), "KW_KEY", "a key that is not among the fields");
            }
            return found;
        }();
        return indexes;
    }
    static const field::KeyIndex& keyIndex()
    {
        static const field::KeyIndex index = field::keyIndex(jsonKeys());
        return index;
    }
};
