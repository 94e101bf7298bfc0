#pragma once

class QWidget;

/// Whether the widget is the score label of the home page's status view once it shows a score, the widget whose first
/// paint ends a launch.
bool isHomeScore(QWidget* widget);
