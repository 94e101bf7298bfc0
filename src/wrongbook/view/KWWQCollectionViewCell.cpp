/*
 * Stacks a subject's picture, name and number of wrong questions on a folder-shaped button, and
 * lays a dot over its upper right corner while showFlag is set. All of it is fixed at
 * construction, so a changed folder needs a new cell.
 */
#include "wrongbook/view/KWWQCollectionViewCell.h"

#include "app/KWUtility.h"
#include "platform/Format.h"
#include "ui/ImageExt.h"
#include "ui/RichLabel.h"

KWWQCollectionViewCell::KWWQCollectionViewCell(const KWWQSubjectsModel& folder, int folderWidth)
    : container(new Button)
{
    constexpr int dotSize = 9;
    const Image cover("mistake_button_folder_normal");
    const Image bullet = ImageExt::circleImageWithColor({255, 232, 180}, {3, 3});

    ImageView* subjectImageView = imageView(KWUtility::getWQCollectionViewSubjectImage(folder.subject));
    Label* subjectLabel = centeredLabel(theme::title, 16, folder.subject);
    auto* detaiLabel = new RichLabel({.color = theme::detail, .size = 10, .alignment = Qt::AlignHCenter},
                                     RichText().picture(bullet, 3).text(format::fill("%@道错题", folder.wrongNum)));
    auto* dotImageView = new View(theme::highlight, dotSize / 2.0);
    KW_NAME_VIEWS(container, subjectImageView, subjectLabel, detaiLabel, dotImageView);
    dotImageView->setVisible(folder.showFlag);

    container->setBackgroundImage(cover);
    container->setBackgroundImage("mistake_button_folder_press", Button::Highlighted);
    // Keeps the proportions of the cover: one of 100 by 120 gives 106 * 120 / 100 = 127 at a width
    // of 106.
    container->setFixedSize(folderWidth, folderWidth * cover.height() / cover.width());
    pin(container, column({subjectImageView, gap(8), subjectLabel, gap(5), detaiLabel}), {.left = 0, .right = 0});
    row(this, {container, gap(spacing)});
    // The dot is pinned to the cell, not to the button, which would clip it. With a folder 106
    // wide it starts at 106 - 4 = 102, so 5 of its 9 pixels hang into the gap.
    pin(this, withSize(dotImageView, dotSize, dotSize), {.left = folderWidth - dotSize / 2, .top = 3});
}
