/*
 * Walks through the wrong book in the running app, from the subject's folder to the list, the
 * detail, the export, the history and the viewer. The test service supplies the questions and
 * pictures and can be told to change, refuse or hold back its answers. What the app stored and the
 * files it wrote are then compared with what the screens show. Exported files are examined with
 * command line tools for PDF, which therefore have to be installed where the tests run.
 */
#include "support/gui/AppTest.h"

#include "platform/Format.h"
#include "platform/ImageCache.h"
#include "platform/Paths.h"
#include "report/view/KWStudyGuideViewController.h"
#include "score/model/KWExamModel.h"
#include "support/gui/Desktop.h"
#include "ui/ImageView.h"
#include "ui/JTAImagesAlbumView.h"
#include "ui/KWTableView.h"
#include "ui/ZoomableImageView.h"
#include "wrongbook/model/ExportFiles.h"
#include "wrongbook/model/KWWrongQuestionService.h"
#include "wrongbook/view/KWExportFinishViewController.h"
#include "wrongbook/view/KWExportWrongQuestionViewController.h"
#include "wrongbook/view/KWPDFHistoryViewController.h"
#include "wrongbook/view/KWWrongQuestionDetailViewController.h"
#include "wrongbook/view/KWWrongQuestionListViewController.h"
#include "wrongbook/view/PdfPagesView.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace testing;

namespace {

constexpr auto practice = "仅导错题，不导答案（用于练习）";
constexpr auto review = "导出错题和答案（用于复习）";
// The same pattern sets a fault on the pictures and later names the requests to wait for.
constexpr auto pictures = "/pic/*path";

/// What a command prints, and whether it ended well.
std::pair<bool, QString> run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot be started or takes longer than a minute counts as failed. Whatever it
    // printed is returned all the same, so callers that take just the text notice a failure by its
    // missing content.
    const bool ended = process.waitForFinished(60'000);
    return {ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
            QString::fromUtf8(process.readAllStandardOutput())};
}

QString textOfPdf(const QString& path)
{
    return run("pdftotext", {"-layout", path, "-"}).second;
}

QString titleOfPdf(const QString& path)
{
    // pdfinfo prints one property on a line, so ^ and $ have to match at line breaks too. Without
    // a title the result is empty.
    static const QRegularExpression title("^Title: *(.*)$", QRegularExpression::MultilineOption);
    return title.match(run("pdfinfo", {path}).second).captured(1);
}

/// The object number of the first picture drawn on each page, which is the header's logo.
QStringList firstPictureOfEachPage(const QString& path)
{
    QStringList objects;
    QString page;
    // The first two lines of pdfimages are the column names and a ruler.
    for (const QString& line : run("pdfimages", {"-list", path}).second.split('\n').mid(2)) {
        const QStringList columns = line.simplified().split(' ');
        // Column 0 is the page, 2 the type and 10 the object number. The size check passes over
        // the empty line at the end, and a page is judged by its first row, since the page is
        // remembered after each row.
        if (columns.size() > 10 && columns[0] != page && columns[2] == "image")
            objects << columns[10];
        page = columns[0];
    }
    return objects;
}

mode_t modeOf(const QString& path)
{
    // Gives the permission bits alone, or 0 if the file cannot be examined, which matches none of
    // the modes expected here.
    struct stat found {};
    return ::stat(QFile::encodeName(path).constData(), &found) == 0 ? found.st_mode & 0777 : 0;
}

QString read(const QString& path)
{
    return QString::fromUtf8(paths::read(path));
}

class WrongBook : public AppTest {
protected:
    void SetUp() override { launchSignedIn(); }

    KWWrongQuestionListViewController* openFolder(const QString& subject)
    {
        gui::clickText("学习指导");
        top<KWStudyGuideViewController>();
        // The subject is looked for inside the folders' grid, so that the same word elsewhere on
        // the screen is not clicked.
        gui::clickText(subject, gui::find("wqCollectionView"));
        return top<KWWrongQuestionListViewController>();
    }

    /// The subject's semesters, newest first, as stored.
    static QList<SemesterQuestions> semesters(const QString& subject)
    {
        return KWWrongQuestionService::fetchQuestionListFromDBWithSubject(subject);
    }

    QString pathOf(const SemesterQuestions& semester, bool withAnswers)
    {
        // The semester must hold at least one question, because the subject and the semester's
        // name are read from its first.
        return exportFiles::pathFor(semester.first().subject, semester.first().semesterName,
                                    account().bindingStudentName, withAnswers);
    }

    /// Changes every question that the service sends.
    void editQuestions(const std::function<void(QJsonObject& question)>& edit)
    {
        // The edit is captured by value because it runs later, when the service answers. It has to
        // be set before the folder is opened, or the questions arrive unchanged.
        service.always("/v1/wrong-items").transformData([edit](const QJsonValue& data) {
            QJsonObject object = data.toObject();
            QJsonArray questions;
            for (const QJsonValue& each : object["questions"].toArray()) {
                // Qt's JSON values are copies, so the changed questions are gathered in a new
                // array, which then replaces the old one.
                QJsonObject question = each.toObject();
                edit(question);
                questions.append(question);
            }
            object["questions"] = questions;
            return object;
        });
    }

    /// Chooses the semester's row on the export screen and one of the menu's buttons.
    void exportRow(int row, const QString& choice)
    {
        auto* table = gui::find<KWTableView>("tableView", top<KWExportWrongQuestionViewController>());
        // Rows count from 0 in the order of semesters(), newest first. The same row may be
        // exported again, after a failure or a cancelled run as well.
        gui::click(gui::findAll("checkImageView", table).at(row));
        gui::click("exportButton");
        gui::clickText(choice);
    }
};

} // namespace

TEST_F(WrongBook, ExportsASemesterWithAndWithoutAnswersAndKeepsTheFilesInTheHistory)
{
    // Has to exist before the first click, since the events of the whole walk are compared at the
    // end.
    const LogRecorder log;
    openFolder("数学");
    const QList<SemesterQuestions> maths = semesters("数学");
    // One semester is exported with answers and another without, so two are needed.
    ASSERT_GE(maths.size(), 2);
    gui::click("rightBarButton");
    EXPECT_EQ(top<KWExportWrongQuestionViewController>()->title(), "数学错题本");
    // The underscore stands for exactly one further text of any content, so the table must show
    // just two semesters.
    EXPECT_THAT(gui::texts(gui::find("tableView")),
                ElementsAre("选择导出学期", format::fill("%@  %ld道错题", maths[0][0].semesterName, maths[0].size()),
                            format::fill("%@  %ld道错题", maths[1][0].semesterName, maths[1].size()), _));

    // No semester is checked yet, so the choice from the menu ends in a message instead of an
    // export.
    gui::click("exportButton");
    gui::clickText(practice);
    EXPECT_EQ(toasts.take(), "请先选择一个学期");

    exportRow(0, review);
    gui::findText("查看");
    EXPECT_TRUE(gui::showsText("100%"));
    EXPECT_TRUE(gui::showsText("已导出"));
    EXPECT_FALSE(gui::showsText("正在导出")) << "a finished export no longer says it is under way";
    gui::clickText("查看");
    const QString reviewPath = pathOf(maths[0], true);
    EXPECT_EQ(top<KWExportFinishViewController>()->title(), QFileInfo(reviewPath).fileName());
    EXPECT_TRUE(run("qpdf", {"--check", reviewPath}).first);
    // The title inside the file is its name without the last suffix.
    EXPECT_EQ(titleOfPdf(reviewPath), QFileInfo(reviewPath).completeBaseName());
    const QStringList logos = firstPictureOfEachPage(reviewPath);
    // As many first pictures as pages means that none of the pages lacks one. Equal object numbers
    // then show that they share a single picture, which says something only from two pages on.
    EXPECT_EQ(logos.size(), run("qpdf", {"--show-npages", reviewPath}).second.toInt());
    ASSERT_GE(logos.size(), 2);
    EXPECT_EQ(logos.count(logos[0]), logos.size()) << "the file holds one logo, which every page shows";
    const QString reviewText = textOfPdf(reviewPath);
    EXPECT_THAT(reviewText.toStdString(), HasSubstr((maths[0][0].semesterName + "数学错题本").toStdString()));
    // The layout mode of pdftotext may put blanks between the digit and the characters around it,
    // so they are removed first.
    EXPECT_THAT(QString(reviewText).remove(' ').toStdString(), HasSubstr("第1页"));
    EXPECT_THAT(reviewText.toStdString(), HasSubstr("学霸答案"));
    goBack();

    exportRow(1, practice);
    gui::clickText("查看");
    const QString practicePath = pathOf(maths[1], false);
    const QString practiceText = textOfPdf(practicePath);
    EXPECT_THAT(practiceText.toStdString(), HasSubstr((maths[1][0].semesterName + "数学错题本").toStdString()));
    EXPECT_THAT(practiceText.toStdString(), Not(HasSubstr("我的答案")));
    for (const KWWQQuestionModel& question : maths[1])
        EXPECT_THAT(practiceText.toStdString(), HasSubstr(question.shortName.toStdString()));
    goBack();

    gui::click("rightBarButton");
    auto* history = top<KWPDFHistoryViewController>();
    EXPECT_THAT(gui::texts(history),
                IsSupersetOf({QFileInfo(practicePath).fileName(), QFileInfo(reviewPath).fileName()}));
    // The practice file was exported second and therefore has to stand above the review file.
    EXPECT_EQ(gui::texts(history).indexOf(QFileInfo(practicePath).fileName()) <
                  gui::texts(history).indexOf(QFileInfo(reviewPath).fileName()),
              true)
        << "the newest first";
    // Index 1 is the older file, the review, as the order just checked shows.
    gui::click(gui::findAll("openButton", history).at(1));
    EXPECT_EQ(topScreen()->title(), QFileInfo(reviewPath).fileName());
    goBack();

    auto* table = gui::find<KWTableView>("tableView", history);
    // Row 0 is the practice file. Deleting it through the context menu must remove both the file
    // and the row and leave the review file for the next step.
    gui::clickAt(table->cellForRow(0, 0), {100, 30}, Qt::RightButton);
    gui::clickText("删除");
    EXPECT_FALSE(QFile::exists(practicePath));
    EXPECT_EQ(table->numberOfRows(0), 1);
    gui::click(history->rightBarButton());
    EXPECT_FALSE(QFile::exists(reviewPath));
    EXPECT_EQ(table->numberOfRows(0), 0);

    // The practice event comes twice, because the attempt without a chosen semester is logged as
    // well.
    EXPECT_THAT(log.events().filter("export"),
                ElementsAre("click_study_direction_errors_collection_single_export",
                            "click_study_direction_errors_collection_single_export_practice",
                            "click_study_direction_errors_collection_single_export_review",
                            "click_study_direction_errors_collection_single_export_practice",
                            "click_study_direction_errors_collection_single_export_history"));
}

TEST_F(WrongBook, AnExportThatFailsOrIsCancelledWhileFetchingLeavesTheEarlierFile)
{
    // Not even the list gets the pictures, so that none is at hand.
    service.always(pictures).answerBytes("missing", 404, "text/plain");
    openFolder("数学");
    const SemesterQuestions newest = semesters("数学").first();
    const QString path = pathOf(newest, false);
    // The earlier file lies at the very path the export will use, so an export that touched it
    // before it was complete would show.
    ASSERT_TRUE(paths::writeAtomically(path, "the earlier export"));
    gui::click("rightBarButton");

    exportRow(0, practice);
    EXPECT_EQ(toasts.take(), "导出失败") << "a file without pages is no export";
    EXPECT_FALSE(gui::showsText("正在导出"));
    EXPECT_EQ(read(path), "the earlier export");

    // The refused pictures were never stored, so the second attempt has to ask for them again and
    // can be caught while waiting.
    service.clearFaults();
    service.always(pictures).hang();
    exportRow(0, practice);
    // Cancelling makes sense only once a picture request is held; before that the export might not
    // have begun to fetch.
    waitUntilHeld(pictures);
    gui::clickText("取消");
    settle();
    EXPECT_FALSE(gui::showsText("正在导出"));
    service.clearFaults();
    // The held answers arrive after the cancelling. They must neither complete the export nor
    // replace the earlier file.
    service.release();
    settle();
    EXPECT_EQ(read(path), "the earlier export");
    EXPECT_FALSE(gui::showsText("查看"));

    // The same screen can still export after a failure and a cancelled run, and this time the
    // earlier file is replaced.
    exportRow(0, practice);
    gui::findText("查看");
    EXPECT_TRUE(read(path).startsWith("%PDF"));
    EXPECT_TRUE(run("qpdf", {"--check", path}).first);
    EXPECT_THAT(QDir(paths::documents()).entryList(QDir::Files), ElementsAre(QFileInfo(path).fileName()))
        << "no temporary file is left behind";
}

TEST_F(WrongBook, AFileThatCannotBeWrittenIsAFailedExport)
{
    // A name longer than a file system allows.
    const QString semester = QString("很长的学期名").repeated(20);
    // Six characters repeated 20 times are 120, or 360 bytes in UTF-8, while common file systems
    // allow 255 for a name. The semester's name becomes part of the file's name, so writing has to
    // fail.
    editQuestions([&](QJsonObject& question) { question["semesterName"] = semester; });
    openFolder("数学");
    gui::click("rightBarButton");
    exportRow(0, practice);
    EXPECT_EQ(toasts.take(), "导出失败");
    EXPECT_FALSE(gui::showsText("查看"));
    EXPECT_THAT(QDir(paths::documents()).entryList(QDir::Files), IsEmpty());
}

TEST_F(WrongBook, WithoutAPdfViewerTheBookLeavesAsACopyWhereTheParentChooses)
{
    Desktop desktop;
    const mode_t earlierMask = ::umask(027);
    // The mask belongs to the whole process, so it is put back even when an assertion leaves the
    // test early.
    const auto restoreMask = qScopeGuard([=] { ::umask(earlierMask); });
    openFolder("数学");
    const QString exported = pathOf(semesters("数学").first(), true);
    gui::click("rightBarButton");
    exportRow(0, review);
    gui::clickText("查看");
    const auto isDialogUp = [] { return QApplication::activeModalWidget() != nullptr; };

    // With no program for PDF files the app says so and opens a dialog for saving a copy instead.
    // Cancelling it must leave the viewer usable.
    gui::clickText("用其他程序打开");
    EXPECT_EQ(toasts.take(), "目前无应用可打开");
    Desktop::cancelDialog();
    EXPECT_FALSE(isDialogUp());
    goBack();

    gui::click("rightBarButton");
    auto* history = top<KWPDFHistoryViewController>();
    const QString copy = desktop.path("给同学的错题本.pdf");
    gui::click(gui::findAll("forwardButton", history).at(0));
    Desktop::chooseFile(copy);
    EXPECT_EQ(toasts.take(), "已保存");
    EXPECT_EQ(paths::read(copy), paths::read(exported));
    EXPECT_TRUE(run("qpdf", {"--check", copy}).first);
    // A new file starts from 0666, and the mask 027 takes away writing for the group and
    // everything for others, which leaves 0640.
    EXPECT_EQ(modeOf(copy), 0640) << "a copy is the parent's own file, made as the umask says";
    // The export itself stays readable for its owner alone, although the mask would have let the
    // group read it.
    EXPECT_EQ(modeOf(exported), 0600);

    // A copy that cannot be written says so, and the export stays.
    gui::click(gui::findAll("forwardButton", history).at(0));
    Desktop::chooseFile(desktop.path("missing folder/错题本.pdf"));
    EXPECT_EQ(toasts.take(), "保存失败");
    EXPECT_TRUE(read(exported).startsWith("%PDF"));

    // Once a viewer is installed, the same button hands over the exported file itself and no
    // dialog appears.
    desktop.installViewer("application/pdf");
    open(new KWExportFinishViewController(exported));
    gui::clickText("用其他程序打开");
    EXPECT_THAT(desktop.opened, ElementsAre(QUrl::fromLocalFile(exported)));
    EXPECT_FALSE(isDialogUp());
    // Three messages in total: neither the cancelled dialog nor the opening in the viewer added
    // one.
    EXPECT_THAT(toasts.texts(), ElementsAre("目前无应用可打开", "已保存", "保存失败"));
}

TEST_F(WrongBook, FindsThePicturesWhoseAddressesNeedEscaping)
{
    // Adds a blank and Chinese characters to the address, which cannot stand unescaped in a
    // request.
    editQuestions([](QJsonObject& question) { question["picture"] = question["picture"].toString() + "?试卷 原卷=1"; });
    openFolder("物理");
    const SemesterQuestions newest = semesters("物理").first();
    ASSERT_TRUE(newest.first().picture.contains(' '));
    gui::click("rightBarButton");
    exportRow(0, practice);
    gui::clickText("查看");

    const QString text = textOfPdf(pathOf(newest, false));
    // A question whose picture was not fetched is left out of the book, so finding its name proves
    // that the picture arrived.
    for (const KWWQQuestionModel& question : newest)
        EXPECT_THAT(text.toStdString(), HasSubstr(question.shortName.toStdString()));
}

TEST_F(WrongBook, TheDetailStepsThroughTheSemesterAndOpensOnlyPicturesThatAreThere)
{
    // The child leaves the written answers blank.
    editQuestions([](QJsonObject& question) {
        // Removing the field altogether gives the search further down a question whose own answer
        // is empty.
        if (question["type"] == 1)
            question.remove("myAnswer");
    });
    openFolder("数学");
    const SemesterQuestions newest = semesters("数学").first();
    gui::clickText(newest[0].shortName);
    auto* detail = top<KWWrongQuestionDetailViewController>();
    EXPECT_EQ(detail->title(), "数学错题本");
    EXPECT_EQ(gui::textOf(gui::find("positionLabel")), format::fill("%lu/%lu", 1, newest.size()));
    // At the first question there is nothing to step back to.
    EXPECT_FALSE(gui::find("leftButton")->isEnabled());
    gui::click("rightButton");
    EXPECT_EQ(gui::textOf(gui::find("positionLabel")), format::fill("%lu/%lu", 2, newest.size()));
    EXPECT_THAT(gui::texts(gui::find("titleView")), Contains(newest[1].shortName));
    gui::click("leftButton");
    EXPECT_THAT(gui::texts(gui::find("titleView")), Contains(newest[0].shortName));
    goBack();

    // Only the question and the top student's answer can open.
    const auto blank = std::ranges::find_if(newest, [](const KWWQQuestionModel& question) {
        return question.type == AnswerType::Pictures && question.myAnswer.isEmpty();
    });
    ASSERT_NE(blank, newest.end());
    gui::clickText(blank->shortName);
    top<KWWrongQuestionDetailViewController>();
    // The empty answer has no picture to show, so a click on it must not open the album.
    gui::click("imageView", gui::find("myAnswerView"));
    EXPECT_FALSE(gui::isShown<JTAImagesAlbumView>());
    gui::click("imageView", gui::find("correctAnswerView"));
    auto* album = gui::find<JTAImagesAlbumView>();
    QStringList pages;
    // The cast is unchecked and relies on the album's pages being ZoomableImageView.
    for (QWidget* page : album->rootScrollView->pages())
        pages << static_cast<ZoomableImageView*>(page)->address();
    // The album has two pages, not three, because the blank answer is left out. The click was on
    // the top student's answer, so it opens at index 1 and not at the question.
    EXPECT_THAT(pages, ElementsAre(blank->picture, blank->topAnswers().first()));
    EXPECT_EQ(album->currentIndex(), 1);
}

TEST_F(WrongBook, TheListShowsTheSemestersNewestFirstAndStoresTheHeightsOfThePictures)
{
    auto* list = openFolder("物理");
    EXPECT_EQ(list->title(), "物理错题本");
    const QList<SemesterQuestions> physics = semesters("物理");
    ASSERT_GE(physics.size(), 2);
    QStringList headers;
    for (const SemesterQuestions& semester : physics)
        headers << format::fill("%@  %ld道错题", semester.first().semesterName, semester.size());
    auto* table = gui::find<KWTableView>("tableView", list);
    EXPECT_EQ(table->numberOfSections(), physics.size());
    // Index 0 is the screen's title. value() gives an empty text when there is no second one, so
    // the check fails instead of crashing.
    EXPECT_EQ(gui::texts(list).value(1), headers[0]) << "under the title";
    gui::findText(headers[1], list);

    const KWWQQuestionModel first = physics[0][0];
    const QImage picture = ImageCache::shared().imageInMemory(first.picture);
    ASSERT_FALSE(picture.isNull());
    // The picture fills the screen's width less 28 and keeps its proportions: one half as high as
    // it is wide gets half of that width as its height.
    const double height = double(picture.height()) / picture.width() * (theme::screenWidth - 28);
    // Read again from the store, because the copy in physics was made earlier and would not show a
    // height saved since.
    EXPECT_DOUBLE_EQ(KWWQQuestionModel::objectWithId(first.Id)->cellImageHeight, height);
    gui::findText(first.shortName, list);
    // The row adds 55 to the rounded height of its picture.
    EXPECT_EQ(table->cellForRow(0, 0)->height(), qRound(height) + 55);
}

TEST_F(WrongBook, AFolderLosesItsDotOnceOpenedAndAListWithoutQuestionsSaysWhy)
{
    gui::clickText("学习指导");
    QWidget* grid = gui::find("wqCollectionView");
    // Before a folder is opened, each subject has its dot.
    EXPECT_EQ(gui::findAll("dotImageView", grid).size(), KWWQSubjectsModel::listAllObjects().size());
    EXPECT_EQ(gui::textOf(gui::find("examNumLabel", grid)), QString::number(KWExamModel::count()));

    // The app is told that there is no network and the request is dropped as well, so the list has
    // nothing to show.
    center().networkState = NetworkState::NotReachable;
    service.always("/v1/wrong-items").drop();
    gui::clickText("语文", grid);
    auto* list = top<KWWrongQuestionListViewController>();
    EXPECT_EQ(toasts.take(), "请检查网络");
    EXPECT_EQ(gui::findAll("noWifiView", list).size(), 1);
    // findChild also returns hidden widgets, which is what lets the test ask whether the table is
    // visible.
    EXPECT_FALSE(list->findChild<QWidget*>("tableView")->isVisible());
    goBack();
    // Opening the folder clears its mark even though the list could not be loaded, so one dot
    // fewer is left.
    EXPECT_FALSE(KWWQSubjectsModel::firstWithCriteria("where subject = ?", {"语文"})->showFlag);
    EXPECT_EQ(gui::findAll("dotImageView", gui::find("wqCollectionView")).size(),
              KWWQSubjectsModel::listAllObjects().size() - 1);

    center().networkState = NetworkState::WiFi;
    service.clearFaults();
    // This time the service answers, but with no questions. The hint must then speak of the
    // missing questions and not of the network.
    service.always("/v1/wrong-items").answerData(QJsonObject{{"questions", QJsonArray()}});
    gui::clickText("数学", gui::find("wqCollectionView"));
    EXPECT_TRUE(gui::showsText("还没有标记过错题哦！", top<KWWrongQuestionListViewController>()));
    EXPECT_FALSE(gui::isShown("noWifiView"));
}

TEST_F(WrongBook, TheViewerKeepsOnlyThePagesNearTheScreenDrawn)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("长.pdf");
    {
        // The block ends the painter and then the writer, which completes the file before the
        // viewer opens it.
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        for (int page = 1; page <= 40; ++page) {
            // The writer begins with a page already open, so a new one is asked for from the
            // second on.
            if (page > 1)
                writer.newPage();
            painter.drawText(100, 100, format::fill("第 %lu 页", page));
        }
    }
    open(new KWExportFinishViewController(path));
    auto* pages = topScreen()->findChild<PdfPagesView*>();
    ASSERT_NE(pages, nullptr);
    const auto drawnPages = [&] {
        QList<ImageView*> drawn = pages->findChildren<ImageView*>("pageView");
        drawn.removeIf([](ImageView* page) { return page->image().isNull(); });
        return drawn;
    };
    const auto shownPagesAreDrawn = [&] {
        return std::ranges::all_of(pages->findChildren<ImageView*>("pageView"), [](ImageView* page) {
            // A page scrolled out of sight has an empty visible region and may be without a
            // picture.
            return page->visibleRegion().isEmpty() || !page->image().isNull();
        });
    };
    // The two extra pages are those cut off at the top and bottom. A view 800 high with pages of
    // 500 gives 800 / 500 + 2 = 3.
    const int pagesOnAScreen = pages->height() / gui::find("pageView", pages)->height() + 2;
    int screens = 0;
    for (const int direction : {1, -1}) {
        // No offset is -1, so each direction starts with at least one step. The loop ends when the
        // clamped step no longer moves the view, at the end of the document going down and at its
        // start going up.
        for (int offset = -1; offset != pages->contentOffset(); ++screens) {
            offset = pages->contentOffset();
            pages->setContentOffset(std::clamp(offset + direction * pages->height(), 0, pages->maximumOffset()));
            ASSERT_TRUE(waitUntil(shownPagesAreDrawn));
            // Up to one further screenful may stay drawn besides the pages in sight. Keeping
            // everything drawn would soon pass this limit with 40 pages.
            EXPECT_LE(drawnPages().size(), 2 * pagesOnAScreen) << "at " << pages->contentOffset();
        }
    }
    // Makes sure that the view really moved through the document, since a view that never scrolled
    // would pass the checks above.
    EXPECT_GE(screens, 40 / pagesOnAScreen);
}
