#pragma once

#include <QApplication>

#include <memory>
#include <optional>
#include <vector>

/// The application, made at a scale at which the phone's window fits the primary screen. The window keeps the phone's
/// size in points, so that every screen keeps its layout: where those points at the scale asked for would not lie
/// within the screen's available area, the application is made once more at the largest scale at which they do. Qt
/// draws no window below scale 1, so on a screen lower than the phone even at 1 the window is lower instead
/// (`PhoneWindow`).
class FittingApplication {
public:
    /// Room kept free for the title bar that a desktop draws above the window.
    static constexpr int titleBarAllowance = 32;

    /// Takes what QApplication takes.
    FittingApplication(int argc, char** argv);
    Q_DISABLE_COPY_MOVE(FittingApplication)

    /// The scale, in the terms of `QT_SCALE_FACTOR`, at which the window fits the screen, 1 at the least; none when it
    /// fits as it is, or when no smaller scale would help.
    static std::optional<qreal> fittingFactor(const QScreen* screen);

private:
    int count;
    /// A copy, since the application takes the arguments that it understands out of the list.
    std::vector<char*> arguments;
    std::unique_ptr<QApplication> application;
};
