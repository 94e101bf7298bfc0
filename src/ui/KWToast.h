#pragma once

#include "View/Base/View.h"
#include "platform/Clock.h"

#include <QPointer>

class Label;

/// Short messages and the progress overlay. Without a view they appear over the whole window. A message lets taps
/// through and replaces the message before it; the progress overlay keeps taps from the view it covers.
class KWToast : public View {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds standardDelay{1000};

    static void showInfo(const QString& text, QWidget* toView = nullptr,
                         std::chrono::milliseconds afterDelay = standardDelay);
    static void showError(const QString& text, QWidget* toView = nullptr,
                          std::chrono::milliseconds afterDelay = standardDelay);

    /// A spinner, with a text on a dimmed view, until it is hidden or a reply that its screen waits for is dropped.
    /// A view has one at most. Null when there is no view to show it on.
    static KWToast* showMessage(const QString& text, QWidget* toView = nullptr);
    static void hideHUDForView(QWidget* view = nullptr);
    /// Whether the view lies under a progress overlay, where the keyboard must not reach it either. Its data is on its
    /// way (see `loading`), which the views there hear of when the overlay comes and when it goes.
    static bool covers(const QWidget* view);

    QString text() const;
    void setText(const QString& text);
    bool isProgress() const { return kind == Kind::Progress; }
    void dismiss();

private:
    enum class Kind { Info, Error, Progress };

    explicit KWToast(Kind kind);
    static KWToast* showOn(QWidget* view, Kind kind, const QString& text);
    static void showBriefly(QWidget* view, Kind kind, const QString& text, std::chrono::milliseconds delay);
    static KWToast* current(const QWidget* view, bool progress);

    /// Tells the views below the covered one that the overlay came or went.
    void announceCover() const;

    Kind kind;
    QPointer<QWidget> coveredView;
    Label* textLabel;
    Timer hideTimer;
    bool isDismissed = false;
};
