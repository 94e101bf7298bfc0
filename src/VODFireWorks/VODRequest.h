#pragma once

#include <QString>
#include <QVariantMap>

enum class VODHttpMethod { Get = 1, Post, Head, Put, Delete, Patch };

/// What is asked of the service. Parameters go in the query of a GET and in a form body otherwise.
struct VODRequest {
    explicit VODRequest(QString relativeUrl, VODHttpMethod httpMethod = VODHttpMethod::Get);
    VODRequest(QString relativeUrl, QVariantMap parameters, VODHttpMethod httpMethod);

    QString relativeUrl;
    QVariantMap parameters;
    VODHttpMethod httpMethod;
    /// Not sent: a mark that the host's adapter may read.
    int tag = 0;

    QByteArray methodName() const;
    /// "a=1&list[]=2&map[key]=3", percent-encoded.
    QByteArray encodedParameters() const;
};
