#pragma once

#include <QJsonValue>
#include <QObject>

#include <functional>

/// All that a page's scripts can reach of the application: one method, which never answers.
class PageBridge : public QObject {
    Q_OBJECT

public:
    PageBridge(std::function<void(const QJsonValue&)> receiver, QObject* parent)
        : QObject(parent)
        , receiver(std::move(receiver))
    {
    }

    Q_INVOKABLE void send(const QJsonValue& message) { receiver(message); }

private:
    std::function<void(const QJsonValue&)> receiver;
};
