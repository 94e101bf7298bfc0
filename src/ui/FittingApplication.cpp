/*
 * Makes the application once to learn the primary screen's free area, then makes it again at a
 * smaller scale if the phone's window would not fit there.
 */
#include "ui/FittingApplication.h"

#include "ui/Theme.h"

#include <QScreen>

#include <cmath>

FittingApplication::FittingApplication(int argc, char** argv)
    : count(argc)
    , arguments(argv, argv + argc + 1)
    , application(std::make_unique<QApplication>(count, arguments.data()))
{
    const std::optional<qreal> factor = fittingFactor(QGuiApplication::primaryScreen());
    if (!factor)
        return;
    application.reset();
    // Qt reads it when the application is made.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(*factor));
    // The first application may have shortened both the list and the count, which it holds by
    // reference.
    count = argc;
    arguments.assign(argv, argv + argc + 1);
    application = std::make_unique<QApplication>(count, arguments.data());
}

std::optional<qreal> FittingApplication::fittingFactor(const QScreen* screen)
{
    if (!screen)
        return std::nullopt;
    const QRect room = screen->availableGeometry();
    const qreal shrink = std::min(qreal(room.width()) / theme::screenWidth,
                                  qreal(room.height()) / (theme::screenHeight + titleBarAllowance));
    bool isNumber = false;
    const qreal asked = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&isNumber);
    const qreal scale = isNumber && asked > 0 ? asked : 1;
    // With 2 asked for and a shrink of 0.777, the scale becomes 1.55; with a shrink of 0.4 it
    // would be 0.8 and is raised to 1.
    if (shrink >= 1 || scale <= 1)
        return std::nullopt;
    // Rounded down, so that the window surely fits.
    return std::max(1.0, std::floor(scale * shrink * 100) / 100);
}
