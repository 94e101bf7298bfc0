/*
 * Describes a request and flattens its parameters into percent-encoded pairs joined by "&". Nested
 * maps and lists are walked recursively, with each level adding brackets to the name until a
 * scalar is reached.
 */
#include "VODFireWorks/VODRequest.h"

#include <QLocale>
#include <QUrl>

#include <array>

namespace {

QString scalarText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? "1" : "0";
    case QMetaType::Double:
        // Fixed notation keeps exponents out: 1e20 is written as a 1 and twenty zeros.
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    default:
        return value.toString();
    }
}

// QUrlQuery would leave "+" as it is, which a server reads as a blank.
void appendPairs(QByteArrayList& pairs, const QString& name, const QVariant& value)
{
    // A map a holding b = 1 yields a[b]=1, with the brackets percent-encoded. An empty map or list
    // yields no pair, so its name is not sent at all.
    switch (value.typeId()) {
    case QMetaType::QVariantMap:
        for (const auto& [key, member] : value.toMap().toStdMap())
            appendPairs(pairs, name + '[' + key + ']', member);
        break;
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        for (const QVariant& item : value.toList())
            appendPairs(pairs, name + "[]", item);
        break;
    default:
        // Encoding both sides keeps "&" and "=" inside a value from splitting the pair.
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(scalarText(value)));
    }
}

} // namespace

VODRequest::VODRequest(QString relativeUrl, VODHttpMethod httpMethod)
    : VODRequest(std::move(relativeUrl), {}, httpMethod)
{
}

VODRequest::VODRequest(QString relativeUrl, QVariantMap parameters, VODHttpMethod httpMethod)
    : relativeUrl(std::move(relativeUrl))
    , parameters(std::move(parameters))
    , httpMethod(httpMethod)
{
}

QByteArray VODRequest::methodName() const
{
    static constexpr std::array names{"GET", "POST", "HEAD", "PUT", "DELETE", "PATCH"};
    // The names follow the enum's order, which starts at 1: Post is 2 and reads index 1.
    return names.at(static_cast<size_t>(httpMethod) - 1);
}

QByteArray VODRequest::encodedParameters() const
{
    QByteArrayList pairs;
    for (const auto& [name, value] : parameters.asKeyValueRange())
        appendPairs(pairs, name, value);
    return pairs.join('&');
}
