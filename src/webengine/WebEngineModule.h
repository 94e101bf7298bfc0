/*
 * Lets a host load this code as a Qt plugin and obtain web pages through the WebEngine interface
 * alone.
 */
#pragma once

#include "webengine/EnginePage.h"

/// The module's entry point.
class WebEngineModule : public QObject, public WebEngine {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "example.quillmark.WebEngine/1")
    Q_INTERFACES(WebEngine)

public:
    WebPage* createPage(QWidget* parent, const LoadEvents& events) override { return new EnginePage(parent, events); }
};
