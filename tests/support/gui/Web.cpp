/*
 * Lets a test talk to a loaded page step by step: a script's answer arrives through a callback,
 * evaluate waits for it, and the waits and clicks are built from scripts sent that way.
 */
#include "support/gui/Web.h"

#include "support/gui/Gui.h"

#include <QDeadlineTimer>

namespace web {
namespace {

/// Asks the page again and again; a question that a new load cuts short is answered with nothing.
bool waitForScript(KWWebView* view, const QString& script)
{
    const QDeadlineTimer deadline(60s);
    while (!evaluate(view, script).toBool()) {
        if (deadline.hasExpired())
            return false;
    }
    return true;
}

// Compares the view with its own top left pixel spread over the whole area, so a page of one flat
// colour counts as blank too.
bool isBlank(QWidget* view)
{
    const QImage picture = view->grab().toImage();
    QImage blank = picture;
    blank.fill(picture.pixel(0, 0));
    return picture == blank;
}

} // namespace

QVariant evaluate(KWWebView* view, const QString& script)
{
    // The callback shares ownership of the result, so an answer that comes after the wait has
    // given up still has a place to go.
    const auto result = std::make_shared<std::optional<QVariant>>();
    view->evaluate(script, [result](const QVariant& value) { *result = value; });
    EXPECT_TRUE(waitUntil([&] { return result->has_value(); }, 60s)) << qPrintable(script);
    return result->value_or(QVariant());
}

void waitForText(KWWebView* view, const QString& part)
{
    const QString script = "document.readyState == 'complete' && document.body.innerText.includes('" + part + "')";
    ASSERT_TRUE(waitForScript(view, script)) << qPrintable(part);
    // The flag is reset first, so that an earlier call's true does not count. The nested request
    // runs a frame after the outer one, by when the page has had a frame to draw the text.
    evaluate(view, "window.drawn = false; requestAnimationFrame(() => requestAnimationFrame(() => drawn = true))");
    EXPECT_TRUE(waitForScript(view, "window.drawn"));
    EXPECT_TRUE(waitUntil([view] { return !isBlank(view); }));
}

void click(KWWebView* view, const QString& selector)
{
    // The rectangle is relative to the visible part of the page, so its centre serves directly as
    // a point in the view: x 10 and width 100 click at 60.
    const QVariantMap box =
        evaluate(view, "document.querySelector('" + selector + "').getBoundingClientRect().toJSON()").toMap();
    ASSERT_FALSE(box.isEmpty()) << qPrintable(selector);
    const QRectF rect(box["x"].toReal(), box["y"].toReal(), box["width"].toReal(), box["height"].toReal());
    gui::clickAt(view, rect.center().toPoint());
}

} // namespace web
