#pragma once

#include "ui/web/KWWebView.h"

/// Reads and clicks the pages of a web view in the real engine.
namespace web {

QVariant evaluate(KWWebView* view, const QString& script);
/// Waits until the page has loaded, holds the text and has been drawn. The test fails when it never does.
void waitForText(KWWebView* view, const QString& part);
/// Clicks the middle of the element that the CSS selector finds, with the mouse.
void click(KWWebView* view, const QString& selector);

} // namespace web
