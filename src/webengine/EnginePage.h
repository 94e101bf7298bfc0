#pragma once

#include "ui/web/WebEngine.h"

#include <QWebEngineScript>
#include <QWebEngineView>

class QWebChannel;

/// A Qt WebEngine view that behaves like a phone's: no menu, scroll bars, error pages or further windows.
class EnginePage : public QWebEngineView, public WebPage {
public:
    EnginePage(QWidget* parent, const WebEngine::LoadEvents& events);

    QWidget* widget() override { return this; }
    void loadAddress(const QUrl& url) override { load(url); }
    void openBridge(const QUrl& origin, std::function<void(const QJsonValue&)> receiver) override;
    void evaluate(const QString& script, std::function<void(const QVariant&)> completion) override;

protected:
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Installs the bridge for a page of its origin, and takes it away from any other.
    void offerBridgeTo(const QUrl& url);

    QWebChannel* channel = nullptr;
    QUrl bridgeOrigin;
    QWebEngineScript bridgeScript;
    bool isBridgeOffered = false;
};
