#pragma once

#include "View/Base/Layout.h"

#include <QColor>
#include <QWidget>

#include <array>

/// Gives each listed member view its own name as objectName: `KW_NAME_VIEWS(titleLabel, scoreLabel);`
#define KW_NAME_VIEWS(...) nameViews(#__VA_ARGS__, {__VA_ARGS__})
void nameViews(const char* names, std::initializer_list<QObject*> views);

/// The base of all views: transparent until it is given a background, rounded corners, a border or edge lines.
class View : public QWidget {
    Q_OBJECT

public:
    enum class Side { Top = 1, Left, Right, Bottom };

    explicit View(QWidget* parent = nullptr);
    explicit View(const QColor& background, qreal cornerRadius = 0);

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color);
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);
    /// Rounds off subviews that paint into the corners too, and draws the border and lines in front of them.
    void setClipsToBounds(bool clips);

    void setAroundBorderWithColor(const QColor& color, qreal width);
    /// A line along one edge, in place of an earlier one there. Width 0 removes it.
    void setBorderWithColor(const QColor& color, qreal width, Side side);
    void setTopLineWithColor(const QColor& color, qreal width = 0.5, int leftInset = 0, int rightInset = 0);
    void setBottomLineWithColor(const QColor& color, qreal width = 0.5, int leftInset = 0, int rightInset = 0);
    /// Whether a border or a line along an edge is drawn.
    bool drawsEdges() const;

    /// Showing a view that has no parent yet does not open a window; it appears when a layout adopts it.
    void setVisible(bool visible) override;

    /// The colour behind the content right now, for views whose background depends on their state.
    virtual QColor fillColor() const { return m_backgroundColor; }

protected:
    /// Draws between the background and the border. The painter is antialiased.
    virtual void paintContent(QPainter& painter);
    /// Called when the background, the corners, the border or a line has changed.
    virtual void backgroundChanged() {}
    QPainterPath outline() const;

    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    class Trim;
    struct Line {
        QColor color{};
        qreal width = 0;
        int startInset = 0;
        int endInset = 0;
    };

    void setLine(Side side, const Line& line);
    void paintEdges(QPainter& painter) const;

    QColor m_backgroundColor = Qt::transparent;
    qreal m_cornerRadius = 0;
    Line border;
    std::array<Line, 4> lines;
    QWidget* trim = nullptr;
};

/// The colour of the nearest view around this one that paints a background, or transparent.
QColor colorBehind(const QWidget* view);

/// A plain view around a piece of layout, for when the group needs a background, a name, a tap or hiding.
View* box(LayoutItem content, const QColor& background = Qt::transparent, qreal cornerRadius = 0);
