#pragma once

#include <QMargins>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

// Layout code has the shape of the screen:
//
//     column(this, {.margins = {14, 12, 14, 0}, .spacing = 9},
//            {row({icon, gap(8), nameLabel, stretch(), scoreLabel}), judgeLabel, hairline()});
//
// Along a row or column every item has its natural size. What is left over goes to stretch() and flex() items or,
// when there are none, to items that expand by nature (tables, scroll views, text fields, anything holding a
// stretch). A row that is too narrow shortens its widest labels first. Hidden views take no room and no spacing.
// Margins are {left, top, right, bottom}.

enum class Align { Start, Center, End, Fill };

struct StackOptions {
    QMargins margins{};
    int spacing = 0;
    /// Placement across the axis. A column fills and a row centres by default; an item of fixed size that cannot
    /// fill is centred, and one without a size of its own (a plain view, a line) always fills.
    std::optional<Align> align{};
    /// Placement along the axis when nothing stretches. Fill gives all items equal shares.
    Align justify = Align::Start;
};

/// Distances from the edges of an overlay. Two opposite edges stretch the item; with neither it is centred.
struct Pin {
    std::optional<int> left{};
    std::optional<int> top{};
    std::optional<int> right{};
    std::optional<int> bottom{};
    QPoint offset{};
};

/// A view, a gap or a nested group in the description of a layout.
struct LayoutItem {
    enum class Kind { Space, Widget, Row, Column, Overlay };

    LayoutItem() = default;
    /// A null view is skipped like a hidden one.
    LayoutItem(QWidget* view)
        : kind(Kind::Widget)
        , widget(view)
    {
    }

    Kind kind = Kind::Space;
    QPointer<QWidget> widget;
    std::vector<LayoutItem> children;
    StackOptions options;
    std::optional<int> width;
    std::optional<int> height;
    std::optional<Align> align;
    std::optional<Pin> pin;
    int weight = 0;
    int length = 0;
};
using LayoutItems = std::vector<LayoutItem>;

LayoutItem row(LayoutItems items);
LayoutItem row(const StackOptions& options, LayoutItems items);
LayoutItem column(LayoutItems items);
LayoutItem column(const StackOptions& options, LayoutItems items);
/// Items on top of each other, the last in front. Unpinned items fill the overlay and give it its size.
LayoutItem overlay(LayoutItems items);

/// Fixed room between two items; it takes the place of the group's spacing there.
LayoutItem gap(int length);
LayoutItem stretch(int weight = 1);
/// Gives the item a share of the room that the others leave, whatever its natural size.
LayoutItem flex(LayoutItem item, int weight = 1);
LayoutItem withWidth(LayoutItem item, int width);
LayoutItem withHeight(LayoutItem item, int height);
LayoutItem withSize(LayoutItem item, int width, int height);
/// Overrides the group's placement across its axis.
LayoutItem aligned(LayoutItem item, Align align);
LayoutItem padded(LayoutItem item, const QMargins& margins);
LayoutItem pinned(LayoutItem item, const Pin& pin);

/// Makes the item the content of the view, which adopts the views in it. Doing so again replaces the content and
/// deletes the views that the new content no longer mentions.
void fill(QWidget* view, LayoutItem content);
void row(QWidget* view, LayoutItems items);
void row(QWidget* view, const StackOptions& options, LayoutItems items);
void column(QWidget* view, LayoutItems items);
void column(QWidget* view, const StackOptions& options, LayoutItems items);
void overlay(QWidget* view, LayoutItems items);

/// Lays an item in front of the view's content without affecting the view's size. Pinning a view again moves it.
void pin(QWidget* view, LayoutItem item, const Pin& pin = {});
/// Pins an item to all four edges.
void cover(QWidget* view, LayoutItem item);

/// Hides the view now and deletes it later, which is safe even from within its own tap. Null is ignored.
void removeView(QWidget* view);

/// The size that a view asks for, its fixed or limiting sizes included.
int naturalWidth(const QWidget* view);
int naturalHeight(const QWidget* view, int width);
/// Lays out the view and all it holds now, also while it is not on screen, but for the views hidden in it.
void layoutIfNeeded(QWidget* view);
