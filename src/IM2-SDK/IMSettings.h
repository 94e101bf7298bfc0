#pragma once

#include <QString>

#include <chrono>
#include <functional>

/// What the messaging client needs to know of the application. It asks anew at every use.
struct IMSettings {
    /// How long an answer is awaited. The message is written again `retry` + 1 times before it fails.
    struct Patience {
        std::chrono::seconds timeout{};
        int retry = 0;
    };

    /// The store that a download signed on the device goes to.
    struct ObjectStore {
        QString bucket;
        QString domain;
        QString accessKeyId;
        QString secretKey;
    };

    QString nameServiceUrl;
    std::chrono::seconds tcpConnectTimeout{};
    Patience connect;
    std::chrono::seconds disconnectTimeout{};
    Patience content;
    std::chrono::seconds pingInterval{};
    Patience ping;
    ObjectStore objectStore;
    /// While this is false, new messages are left in the box.
    bool canStoreMessages = false;

    static IMSettings current();
    static void setSource(std::function<IMSettings()> source);
};
