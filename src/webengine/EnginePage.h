#pragma once

#include "ui/web/WebEngine.h"

#include <QWebEngineView>

/// A Qt WebEngine view that behaves like a phone's: no menu, scroll bars, error pages or further windows.
class EnginePage : public QWebEngineView, public WebPage {
public:
    EnginePage(QWidget* parent, const WebEngine::LoadEvents& events);

    QWidget* widget() override { return this; }
    void loadAddress(const QUrl& url) override { load(url); }
    void openBridge(std::function<void(const QJsonValue&)> receiver) override;
    void evaluate(const QString& script, std::function<void(const QVariant&)> completion) override;

protected:
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void inject(const QString& source, quint32 world);
};
