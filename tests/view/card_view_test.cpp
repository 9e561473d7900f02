// SPDX-License-Identifier: GPL-3.0-or-later
#include "card_view_fixture.h"

#include "card/card_document.h"
#include "card/gr_barcode.h"
#include "card/gr_circle.h"
#include "card/gr_line.h"
#include "card/gr_rect.h"
#include "card/gr_text.h"
#include "platform/commands.h"
#include "qso/print_queue.h"
#include "qso/queue_order.h"
#include "qso/qsl_data.h"
#include "cty_fixture.h"
#include "scripted_prompts.h"
#include "temp_dir.h"
#include "view/cardwise_state.h"
#include "view/card_view.h"
#include "view/display_units.h"

#include "platform/recording_draw_context.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Property dialogs that only say what happens to them. A dialog's id is
// its object's tag.
struct FakeHost : ObjectDialogFactory {
    CardView& view;
    std::vector<std::string> log;

    struct Dialog : ObjectDialog {
        CGrBase& object;
        std::vector<std::string>& log;
        Dialog(CGrBase& o, std::vector<std::string>& l) : object(o), log(l) {}
        void refresh() override { log.push_back("refresh " + object.tag); }
        void accept() override
        {
            log.push_back("accept " + object.tag);
            object.CloseDialog(); // destroys this dialog
        }
    };

    std::unique_ptr<ObjectDialog> createDialog(CGrBase& object) override
    {
        log.push_back("open " + object.tag);
        return std::make_unique<Dialog>(object, log);
    }

    explicit FakeHost(CardView& v) : view(v) { view.setDialogFactory(this); }
    ~FakeHost() override { view.setDialogFactory(nullptr); }
};

struct CardViewTest : CardViewFixture {
    bool enabled(int command)
    {
        CommandUpdate u;
        EXPECT_TRUE(view.onUpdate(command, u)) << command;
        return u.enabled;
    }
    CommandUpdate state(int command)
    {
        CommandUpdate u;
        view.onUpdate(command, u);
        return u;
    }
};

const Rect kRect{1000, -2000, 2000, -1000}; // normalised: top is the lower edge

} // namespace

TEST_F(CardViewTest, GeometryComesFromThePrinterAtTheInitialUpdate)
{
    EXPECT_EQ(view.paperSize, (Size{8500, 11000}));
    EXPECT_EQ(view.printableSize, (Size{8500, 11000}));
    EXPECT_EQ(view.pageOrigin, (Point{0, 0}));
    EXPECT_EQ(view.windowExtent, (Size{1000, 1000}));
    EXPECT_EQ(view.viewportExtent, (Size{100, -100}));
    EXPECT_EQ(view.drawingExtent, (Rect{0, 0, 855, 1115}));
    EXPECT_EQ(view.ClientToCard({0, 0}), (Point{-50, 50}));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(CardViewTest, NoPrinterKeepsTheGeometryAndSaysSo)
{
    QSignalSpy layout(&view, &CardView::pageLayoutChanged);
    view.setPageSource([] { return std::optional<DeviceCaps>(); });
    EXPECT_TRUE(view.onCommand(Cmd::PrinterChanged));
    EXPECT_EQ(prompts.messages, QStringList{"Error getting print info"});
    EXPECT_EQ(view.paperSize, (Size{8500, 11000}));
    // Nothing to fit the window to.
    ASSERT_EQ(layout.count(), 1);
    EXPECT_FALSE(layout[0][0].toBool());

    // A new printer (Print Setup) is read at once, and the frame shrinks.
    view.setPageSource([] { return std::optional<DeviceCaps>(deviceCapsForPage(QSizeF(595, 842), {}, 100, 100)); });
    view.onCommand(Cmd::PrinterChanged);
    // 595 x 842 points, not the 826 x 1169 whole pixels of 100 dpi.
    EXPECT_EQ(view.paperSize, (Size{8264, 11694}));
    EXPECT_TRUE(layout[1][0].toBool());
    EXPECT_EQ(view.drawingExtent.bottom, 1184);
}

TEST_F(CardViewTest, HoverMakesTheTopmostObjectCurrent)
{
    addRect(kRect, "lower");
    addRect({1500, -2500, 2500, -1500}, "upper");
    EXPECT_FALSE(enabled(Cmd::DeleteObject));

    view.mouseMove(px({1700, -1700})); // where both overlap
    EXPECT_EQ(view.hitCode.raw(), 100 + 5);
    EXPECT_EQ(view.currentObject()->tag, "upper");
    EXPECT_TRUE(enabled(Cmd::DeleteObject));

    // Page Down's command: the upper one to the bottom; the next move
    // finds the other one on top.
    view.onCommand(Cmd::MoveToBottom);
    EXPECT_EQ(doc.objects()[0]->tag, "upper");
    EXPECT_TRUE(doc.isModified());
    view.mouseMove(px({1710, -1700}));
    EXPECT_EQ(view.currentObject()->tag, "lower");

    view.mouseMove(px({4000, -4000}));
    EXPECT_EQ(view.hitCode.raw(), -1);
    EXPECT_EQ(view.CurrentObjectIndex(), -1);
    EXPECT_FALSE(enabled(Cmd::EditObject));
}

TEST_F(CardViewTest, DraggingTheBodyMovesAndACornerReshapes)
{
    CGrRect& rect = addRect(kRect);
    view.mouseMove(px({1500, -1500}));
    view.leftButtonDown(px({1500, -1500}));
    view.mouseMove(px({1800, -1700}));
    view.mouseMove(px({1900, -1900}));
    EXPECT_EQ(rect.bounds, kRect.offset(400, -400));
    EXPECT_FALSE(doc.isModified()) << "marked once, at the release";
    view.leftButtonUp();
    EXPECT_TRUE(doc.isModified());

    doc.setModifiedFlag(false);
    const Rect moved = rect.bounds;
    // The (left, top) corner: the stored top is the lower edge.
    const Point corner{moved.left, moved.top};
    view.mouseMove(px(corner));
    EXPECT_EQ(view.hitCode.raw(), 1);
    view.leftButtonDown(px(corner));
    view.mouseMove(px({corner.x - 300, corner.y - 200}));
    view.leftButtonUp();
    EXPECT_EQ(rect.bounds, (Rect{moved.left - 300, moved.top - 200, moved.right, moved.bottom}));
    EXPECT_TRUE(doc.isModified());
}

TEST_F(CardViewTest, ZoomScalesTheOneMappingWithinItsBounds)
{
    EXPECT_EQ(view.zoom(), 100);
    EXPECT_EQ(view.displayDpiX(), 100);
    CGrRect& rect = addRect(kRect);
    view.setZoom(200, {0, 0});
    EXPECT_EQ(view.displayDpiX(), 200);
    EXPECT_EQ(view.extents(), MappingExtents::forResolution(200, 200));
    // Half the card distance a pixel, from the same corner.
    EXPECT_EQ(view.ClientToCard({0, 0}), (Point{-50, 50}));
    EXPECT_EQ(view.ClientToCard({200, 100}), (Point{950, -450}));
    const Point inside{(1500 + 50) / 5, (50 + 1500) / 5};
    EXPECT_EQ(view.FindHit(inside).object, 0);
    EXPECT_TRUE(view.FindHit({(2100 + 50) / 5, inside.y}).isNone());
    // A drag of 40 pixels is 200 units at 200 %; the release repaints.
    view.mouseMove(inside);
    view.leftButtonDown(inside);
    view.mouseMove({inside.x + 40, inside.y});
    QSignalSpy repaints(&view, &CardView::invalidated);
    view.leftButtonUp();
    EXPECT_EQ(rect.bounds, kRect.offset(200, 0));
    EXPECT_FALSE(repaints.isEmpty());

    for (int i = 0; i < 10; ++i)
        view.zoomIn({0, 0});
    EXPECT_EQ(view.zoom(), CardView::kMaxZoom);
    view.setZoom(5, {0, 0});
    EXPECT_EQ(view.zoom(), CardView::kMinZoom);
    view.zoomOut({0, 0});
    EXPECT_EQ(view.zoom(), CardView::kMinZoom);
    view.zoomIn({0, 0});
    EXPECT_EQ(view.zoom(), 33);
}

TEST_F(CardViewTest, DraggingOffTheCardKeepsTheObjectCurrent)
{
    CGrRect& rect = addRect(kRect);
    view.mouseMove(px({1500, -1500}));
    view.leftButtonDown(px({1500, -1500}));
    view.mouseMove(px({7000, -9000}));
    EXPECT_EQ(view.CurrentObjectIndex(), 0);
    EXPECT_EQ(rect.bounds, kRect.offset(5500, -7500));
    view.mouseMove(px({7100, -9000}));
    EXPECT_EQ(rect.bounds, kRect.offset(5600, -7500));
    view.leftButtonUp();
    view.mouseMove(px({100, -100}));
    EXPECT_EQ(view.CurrentObjectIndex(), -1);
}

TEST_F(CardViewTest, APressOnEmptyCardDragsNothing)
{
    CGrRect& rect = addRect(kRect);
    view.mouseMove(px({4000, -4000}));
    view.leftButtonDown(px({4000, -4000}));
    view.mouseMove(px({1500, -1500}));
    view.mouseMove(px({1600, -1500}));
    view.leftButtonUp();
    EXPECT_EQ(rect.bounds, kRect);
    EXPECT_FALSE(doc.isModified());

    // A click without movement changes nothing either.
    view.mouseMove(px({1500, -1500}));
    view.leftButtonDown(px({1500, -1500}));
    view.leftButtonUp();
    EXPECT_FALSE(doc.isModified());
}

TEST_F(CardViewTest, RightButtonWithShiftDeletesWithAltSendsToTheBottom)
{
    addRect(kRect, "a");
    addRect(kRect.offset(3000, 0), "b");
    addRect(kRect.offset(6000, 0), "c");

    view.mouseMove(px({7500, -1500}));
    view.rightButtonDown(px({7500, -1500}), true, false);
    EXPECT_EQ(doc.objects()[0]->tag, "c");
    EXPECT_TRUE(doc.isModified());
    EXPECT_TRUE(prompts.menus.empty());

    doc.setModifiedFlag(false);
    view.mouseMove(px({4500, -1500}));
    view.rightButtonDown(px({4500, -1500}), false, true);
    ASSERT_EQ(doc.objects().size(), 2u);
    EXPECT_EQ(doc.objects()[0]->tag, "c");
    EXPECT_EQ(doc.objects()[1]->tag, "a");
    EXPECT_EQ(view.hitCode.raw(), -1);
    EXPECT_TRUE(doc.isModified());
    EXPECT_TRUE(prompts.questions.isEmpty());

    // Over nothing: nothing happens.
    doc.setModifiedFlag(false);
    view.rightButtonDown(px({100, -8000}), false, true);
    EXPECT_EQ(doc.objects().size(), 2u);
    EXPECT_FALSE(doc.isModified());
}

TEST_F(CardViewTest, ContextMenuCommandsActOnTheObjectUnderThePointer)
{
    CGrRect& rect = addRect(kRect);
    view.mouseMove(px({1500, -1500}));

    prompts.menuChoices = {Cmd::EnablePrint};
    view.rightButtonDown(px({1500, -1500}), false, false);
    ASSERT_EQ(prompts.menus.size(), 1u);
    const std::vector<PopupMenuItem>& items = prompts.menus[0];
    ASSERT_EQ(items.size(), 13u);
    EXPECT_EQ(items[5].text, "Enable Print");
    EXPECT_TRUE(items[5].checked);
    EXPECT_EQ(rect.printEnabled, 0);
    EXPECT_TRUE(doc.isModified());

    prompts.menuChoices = {0};
    view.rightButtonDown(px({1500, -1500}), false, false);
    EXPECT_FALSE(prompts.menus[1][5].checked);

    prompts.menuChoices = {Cmd::DuplicateObject};
    view.rightButtonDown(px({1500, -1500}), false, false);
    ASSERT_EQ(doc.objects().size(), 2u);
    EXPECT_EQ(view.CurrentObjectIndex(), 0) << "the copied object stays current";
}

TEST_F(CardViewTest, ThePointerIsAnArrowWhileTheObjectMenuIsOpen)
{
    addRect(kRect);
    view.mouseMove(px({1500, -1500}));
    ASSERT_EQ(view.cursor(), CursorShape::SizeAll);

    std::optional<CursorShape> cursorWhileOpen;
    prompts.whileMenuShown = [&] { cursorWhileOpen = view.cursor(); };
    prompts.menuChoices = {0};
    view.rightButtonDown(px({1500, -1500}), false, false);
    EXPECT_EQ(cursorWhileOpen, CursorShape::Arrow);
    EXPECT_EQ(view.cursor(), CursorShape::SizeAll);
}

TEST_F(CardViewTest, ObjectCommandsEnableAndMarkTheTemplateModified)
{
    addRect(kRect, "a");
    addRect(kRect.offset(3000, 0), "b");
    for (int command : {Cmd::EditObject, Cmd::DeleteObject, Cmd::DuplicateObject, Cmd::MoveToBottom, Cmd::MoveToTop,
                        Cmd::EnablePrint})
        EXPECT_FALSE(enabled(command)) << command;

    view.mouseMove(px({1500, -1500}));
    EXPECT_TRUE(state(Cmd::EnablePrint).checked);
    view.onCommand(Cmd::EnablePrint);
    EXPECT_EQ(doc.objects()[0]->printEnabled, 0);
    EXPECT_FALSE(state(Cmd::EnablePrint).checked);
    EXPECT_TRUE(doc.isModified());

    doc.setModifiedFlag(false);
    view.onCommand(Cmd::MoveToTop);
    EXPECT_EQ(doc.objects()[1]->tag, "a");
    EXPECT_EQ(view.hitCode.raw(), 100);
    EXPECT_TRUE(doc.isModified());

    doc.setModifiedFlag(false);
    view.onCommand(Cmd::DuplicateObject);
    ASSERT_EQ(doc.objects().size(), 3u);
    EXPECT_EQ(doc.objects()[2]->tag, "a");
    EXPECT_TRUE(doc.isModified());

    doc.setModifiedFlag(false);
    view.onCommand(Cmd::DeleteObject);
    EXPECT_EQ(doc.objects().size(), 2u);
    EXPECT_EQ(view.hitCode.raw(), -1);
    EXPECT_TRUE(doc.isModified());
}

TEST_F(CardViewTest, EditObjectClosesOpenDialogsTopFirstThenOpensTheCurrentOne)
{
    FakeHost host{view};
    addRect(kRect, "a");
    addRect(kRect.offset(3000, 0), "b");
    addRect(kRect.offset(6000, 0), "c");
    doc.objects()[0]->OpenDialog();
    doc.objects()[1]->OpenDialog();
    host.log.clear();
    doc.setModifiedFlag(false);

    view.mouseMove(px({7500, -1500}));
    view.leftDoubleClick();
    EXPECT_EQ(host.log, (std::vector<std::string>{"accept b", "accept a", "open c"}));
    EXPECT_FALSE(doc.isModified()) << "opening a dialog changes nothing";
    EXPECT_FALSE(doc.objects()[0]->dialogOpen());
    EXPECT_TRUE(doc.objects()[2]->dialogOpen());

    // Over empty card the object with the open dialog is current: the
    // Delete key deletes it.
    view.mouseMove(px({100, -8000}));
    EXPECT_EQ(view.CurrentObjectIndex(), 2);
    view.onCommand(Cmd::DeleteObject);
    EXPECT_EQ(doc.objects().size(), 2u);
}

TEST_F(CardViewTest, UnitCommandsRefreshEveryOpenDialogTopFirst)
{
    FakeHost host{view};
    addRect(kRect, "a");
    addRect(kRect, "b");
    doc.objects()[0]->OpenDialog();
    doc.objects()[1]->OpenDialog();
    host.log.clear();

    view.onCommand(Cmd::UnitsPrecise);
    EXPECT_EQ(cardwise.units.unitMode, 2);
    EXPECT_EQ(host.log, (std::vector<std::string>{"refresh b", "refresh a"}));
    EXPECT_TRUE(state(Cmd::UnitsPrecise).checked);
    EXPECT_FALSE(state(Cmd::UnitsMetric).checked);

    // The dialogs' "units" button cycles; three presses come back.
    view.onCommand(Cmd::UnitsMetric);
    for (int mode : {1, 2, 0}) {
        view.onCommand(Cmd::CycleUnits);
        EXPECT_EQ(cardwise.units.unitMode, mode);
    }
    EXPECT_EQ(host.log.size(), 2u + 2u * 4u);
    EXPECT_FALSE(doc.isModified());
}

TEST_F(CardViewTest, MediaAndToggleCommands)
{
    QSignalSpy repaint(&view, &CardView::invalidated);
    EXPECT_TRUE(state(Cmd::MediaQsl).checked);
    view.onCommand(Cmd::MediaLabels);
    EXPECT_EQ(doc.media(), Media::Labels);
    EXPECT_TRUE(state(Cmd::MediaLabels).checked);
    EXPECT_FALSE(state(Cmd::MediaQsl).checked);
    EXPECT_TRUE(doc.isModified()) << "the media is stored in the template";
    EXPECT_GE(repaint.count(), 1);

    doc.setModifiedFlag(false);
    view.onCommand(Cmd::MediaPaper);
    EXPECT_EQ(doc.media(), Media::Paper);
    view.onCommand(Cmd::MediaPaper);
    EXPECT_TRUE(doc.isModified());

    // The view's own settings do not touch the template.
    doc.setModifiedFlag(false);
    EXPECT_TRUE(state(Cmd::PrintableArea).checked);
    view.onCommand(Cmd::PrintableArea);
    EXPECT_EQ(view.showPrintableArea, 0);
    EXPECT_TRUE(state(Cmd::OpenLast).checked);
    view.onCommand(Cmd::OpenLast);
    EXPECT_EQ(view.openLastAtStartup, 0);
    EXPECT_FALSE(state(Cmd::OpenLast).checked);
    EXPECT_FALSE(doc.isModified());
}

TEST_F(CardViewTest, InLabelsMediaEditingWorksOnTheTopLeftLabel)
{
    doc.setMedia(Media::Labels);
    addRect({100, -600, 600, -100});
    // In label (0, 0): MarginX 100, MarginY 100 from the paper corner.
    view.mouseMove(px({100 + 300, -100 - 300}));
    EXPECT_EQ(view.CurrentObjectIndex(), 0);
    // The same spot of label (1, 0) hits nothing.
    view.mouseMove(px({100 + 2350 + 300, -100 - 300}));
    EXPECT_EQ(view.CurrentObjectIndex(), -1);
}

TEST_F(CardViewTest, ALayoutChangeDropsTheQslData)
{
    cardwise.AllocateQslData(3, 7);
    doc.updateViews();
    EXPECT_NE(cardwise.currentQslData(), nullptr);
    doc.newDocument();
    EXPECT_EQ(cardwise.currentQslData(), nullptr);
}

TEST_F(CardViewTest, DeleteTheQueueAsksFirstNamingTheFiles)
{
    TempDir dir;
    for (const char* name : {"a.cwq", "b.cwq", "c.CWQ"})
        dir.write(name, "PA3XYZ;DL1ABC;20030412153000;12;20030415;;14025000;;;CW;599;579;;;Bob;Berlin;;DL;DJ9ZB;\n");
    cardwise.queue.setQueueFolder(dir.path());
    EXPECT_TRUE(enabled(Cmd::DeleteQueue));

    prompts.yesNo = {false};
    view.onCommand(Cmd::DeleteQueue);
    EXPECT_EQ(prompts.questions, QStringList{"Delete the 3 files in the print queue?"});
    EXPECT_EQ(cardwise.queue.ListQueueFiles(false).size(), 3);

    prompts.yesNo = {true};
    view.onCommand(Cmd::DeleteQueue);
    EXPECT_TRUE(cardwise.queue.ListQueueFiles(false).isEmpty());
    EXPECT_FALSE(enabled(Cmd::DeleteQueue));
}

// Two windows each own their state: what one view's commands and its
// document do reaches neither the other's units nor its contacts.
TEST_F(CardViewTest, TwoViewsShareNoState)
{
    CardwiseState otherState;
    CCardwiseDoc otherDoc{nullptr};
    CardView other{otherDoc, otherState, nullptr};
    cardwise.AllocateQslData(1, 1);
    otherState.AllocateQslData(1, 1);

    view.onCommand(Cmd::UnitsPrecise);
    EXPECT_EQ(cardwise.units.unitMode, 2);
    EXPECT_EQ(otherState.units.unitMode, 0);
    CommandUpdate u;
    other.onUpdate(Cmd::UnitsMetric, u);
    EXPECT_TRUE(u.checked);

    doc.newDocument();
    EXPECT_EQ(cardwise.currentQslData(), nullptr);
    EXPECT_NE(otherState.currentQslData(), nullptr);
}

namespace {

// The texts a drawing of the view shows, one line each.
std::string shownTexts(CardView& view, bool printing = false)
{
    RecordingDrawContext dc(printing);
    view.DrawView(dc);
    std::string out;
    for (const RecordedOp& op : dc.ops(RecordedOp::Kind::Text))
        out += (out.empty() ? "" : "|") + op.text;
    return out;
}

} // namespace

TEST_F(CardViewTest, ShowContactDataShowsTheQueuesFirstCardThenTheSampleAndOffTheCodes)
{
    TempDir dir;
    // A line the print would skip comes first; the template asks for one
    // contact a card, so <CALL1> stays empty as on the printed card.
    dir.write("1.cwq", "not a log line\n"
                       "PA3XYZ;DL1ABC;20030412153000;12;;;14025000;;;CW;599;579;;;Bob;Berlin;;;;\n"
                       "PA3XYZ;DL2ABC;20030412153000;12;;;14025000;;;CW;599;579;;;Al;Bonn;;;;\n");
    dir.write("2.cwq", "PA3XYZ;OH1AA;20030412153000;12;;;14025000;;;CW;599;579;;;;;;;;\n");
    cardwise.queue.setQueueFolder(dir.path());
    auto text = std::make_unique<CGrText>();
    text->text = "<CALL>\r\n<CALL1>";
    doc.appendObject(std::move(text));

    EXPECT_EQ(shownTexts(view), "<CALL>|<CALL1>");
    EXPECT_FALSE(state(Cmd::ShowContactData).checked);
    EXPECT_EQ(view.contactSourceText(), "");

    ASSERT_TRUE(view.onCommand(Cmd::ShowContactData));
    EXPECT_TRUE(state(Cmd::ShowContactData).checked);
    EXPECT_EQ(shownTexts(view), "DL1ABC|");
    EXPECT_EQ(view.contactSourceText(), "Contact data: DL1ABC from the queue (1.cwq)");
    EXPECT_EQ(shownTexts(view, true), "<CALL>|<CALL1>") << "paper shows the codes";
    view.reversedOrder = 1;
    view.refreshContactPreview();
    EXPECT_EQ(shownTexts(view), "OH1AA|") << "the queue's order decides its first card";
    view.reversedOrder = 0;
    view.refreshContactPreview();

    // The user's own QSL data wins while it is set.
    cardwise.AllocateQslData(1, 1);
    QsoRecord typed;
    typed.call = "PA0TYP";
    cardwise.currentQslData()->slot(0)->append(typed);
    EXPECT_EQ(shownTexts(view), "PA0TYP|");
    EXPECT_EQ(view.contactSourceText(), "Contact data: your QSL data");
    cardwise.ClearQslData();
    EXPECT_EQ(shownTexts(view), "DL1ABC|");

    // The queue printed and gone: the sample, until a file comes again.
    ASSERT_TRUE(QFile::remove(dir.filePath("1.cwq")) && QFile::remove(dir.filePath("2.cwq")));
    view.refreshContactPreview();
    EXPECT_EQ(shownTexts(view), ContactPreview::sampleContact().call + "|");
    EXPECT_EQ(view.contactSourceText(), "Contact data: a sample contact (the queue is empty)");

    ASSERT_TRUE(view.onCommand(Cmd::ShowContactData));
    EXPECT_EQ(shownTexts(view), "<CALL>|<CALL1>");
    EXPECT_EQ(view.contactSourceText(), "");
}

TEST_F(CardViewTest, ShowContactDataShowsTheFirstCardOfTheChosenPrintOrder)
{
    TempDir dir;
    dir.write("1.cwq", "PA3XYZ;W1AW;20030412153000;12;;;14025000;;;CW;599;579;;;;;;;;\n");
    dir.write("2.cwq", "PA3XYZ;DL1ABC;20030412153500;12;;;14025000;;;CW;599;579;;;;;;;;\n");
    dir.write("3.cwq", "PA3XYZ;AA1XX;20030412151000;12;;;14025000;;;CW;599;579;;;;;;;;\n");
    cardwise.queue.setQueueFolder(dir.path());
    view.countryFile = dir.write("cty.csv", kSmallCtyCsv);
    auto text = std::make_unique<CGrText>();
    text->text = "<CALL>";
    doc.appendObject(std::move(text));
    ASSERT_TRUE(view.onCommand(Cmd::ShowContactData));

    const struct {
        QueueOrder order;
        bool reversed;
        const char* first;
    } cases[] = {
        {QueueOrder::File, false, "W1AW"},   {QueueOrder::File, true, "AA1XX"},
        {QueueOrder::Call, false, "AA1XX"},  {QueueOrder::Call, true, "W1AW"},
        {QueueOrder::Date, false, "AA1XX"},  {QueueOrder::Date, true, "DL1ABC"},
        {QueueOrder::Bureau, false, "DL1ABC"}, {QueueOrder::Bureau, true, "W1AW"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(queueOrderName(c.order).toStdString() + (c.reversed ? ", reversed" : ""));
        view.settings.printOrder = int(c.order);
        view.reversedOrder = c.reversed ? 1 : 0;
        view.refreshContactPreview();
        EXPECT_EQ(shownTexts(view), c.first);
    }
}

TEST_F(CardViewTest, InLabelsMediaDragsSnapToTheLabelsCentreLine)
{
    doc.setMedia(Media::Labels);
    view.OnInitialUpdate();
    // The top-left label's frame lies 100 units right of and below the
    // page frame's origin (the sheet's margins); the label is 2300 wide.
    const auto labelPx = [](Point l) { return px({l.x + 100, l.y - 100}); };
    CGrRect& moved = addRect({100, -400, 500, -100});
    ASSERT_EQ(view.snapArea(), (Rect{0, 0, 2300, -1500}));
    view.mouseMove(labelPx({300, -250}));
    view.leftButtonDown(labelPx({300, -250}));
    // The middle ends 20 past the label's (1150): within 6 pixels.
    view.mouseMove(labelPx({1170, -250}));
    EXPECT_EQ(moved.bounds, (Rect{950, -400, 1350, -100}));
    EXPECT_EQ(view.guides(), (std::vector<snapping::Guide>{{true, 1150, false}}));
    // With Alt (noSnap) it follows the pointer.
    view.mouseMove(labelPx({1170, -250}), false, true);
    EXPECT_EQ(moved.bounds, (Rect{970, -400, 1370, -100}));
    EXPECT_TRUE(view.guides().empty());
    view.leftButtonUp();
}

// View → Other Side of the Card opens the other side in the editor and
// back, asking first about the side left with changes.
TEST_F(CardViewTest, TheOtherSideOpensInPlaceOfThisOne)
{
    EXPECT_FALSE(enabled(Cmd::ViewOtherSide)) << "a card of one side has no other";
    TempDir dir;
    CCardwiseDoc other(nullptr);
    CardSides back;
    back.otherSide = "front.qsl";
    back.isBack = true;
    other.setSides(back);
    ASSERT_TRUE(other.saveToFile(dir.filePath("back.qsl")));

    CardSides front;
    front.otherSide = "back.qsl";
    doc.setSides(front);
    ASSERT_TRUE(doc.saveToFile(dir.filePath("front.qsl")));
    ASSERT_TRUE(doc.openDocument(dir.filePath("front.qsl")));
    EXPECT_TRUE(enabled(Cmd::ViewOtherSide));
    EXPECT_FALSE(state(Cmd::ViewOtherSide).checked);

    addRect(kRect);
    doc.setModified();
    prompts.yesNoCancel.push_back(Answer::No); // leave the change unsaved
    EXPECT_TRUE(view.onCommand(Cmd::ViewOtherSide));
    EXPECT_EQ(doc.pathName(), dir.filePath("back.qsl"));
    EXPECT_TRUE(state(Cmd::ViewOtherSide).checked) << "the contact side shows";
    EXPECT_TRUE(doc.objects().empty());
    EXPECT_TRUE(view.onCommand(Cmd::ViewOtherSide));
    EXPECT_EQ(doc.pathName(), dir.filePath("front.qsl"));
    EXPECT_FALSE(state(Cmd::ViewOtherSide).checked);
}

TEST_F(CardViewTest, NewBarcodeDrawsTheSquareDraggedAndThenIsAnyObject)
{
    QGuiApplication::clipboard()->clear();
    view.onCommand(Cmd::NewBarcode);
    EXPECT_TRUE(view.placingBarcode());
    EXPECT_EQ(view.cursor(), CursorShape::Cross);
    view.leftButtonDown(px({1000, -1000}));
    view.mouseMove(px({1600, -1400}));
    // The larger side wins: a square down and to the right of the press.
    const Rect square{1000, -1600, 1600, -1000};
    EXPECT_EQ(view.rubberBand(), square);
    EXPECT_TRUE(doc.objects().empty()) << "made at the release";
    view.leftButtonUp();
    EXPECT_FALSE(view.placingBarcode());
    ASSERT_EQ(doc.objects().size(), 1u);
    auto* barcode = kindCast<CGrBarcode>(doc.objects()[0].get());
    ASSERT_TRUE(barcode);
    EXPECT_EQ(barcode->bounds, square);
    EXPECT_EQ(view.selectedIndices(), std::vector<size_t>{0});
    EXPECT_EQ(view.history().undoText(), "New Barcode");

    // Dragged, copied and pasted, undone as any object.
    view.mouseMove(px({1300, -1300}));
    view.leftButtonDown(px({1300, -1300}));
    view.mouseMove(px({1500, -1500}), false, true);
    view.leftButtonUp();
    EXPECT_EQ(barcode->bounds, square.offset(200, -200));
    view.copyToClipboard();
    view.pasteFromClipboard();
    ASSERT_EQ(doc.objects().size(), 2u);
    EXPECT_TRUE(isKind<CGrBarcode>(*doc.objects()[1]));
    view.history().undo();
    view.history().undo();
    EXPECT_EQ(kindCast<CGrBarcode>(doc.objects()[0].get())->bounds, square);
    view.history().undo();
    EXPECT_TRUE(doc.objects().empty());

    // A click without a drag: a 0.8 in code below and right of it.
    view.onCommand(Cmd::NewBarcode);
    view.leftButtonDown(px({2000, -500}));
    view.leftButtonUp();
    ASSERT_EQ(doc.objects().size(), 1u);
    EXPECT_EQ(kindCast<CGrBarcode>(doc.objects()[0].get())->bounds, (Rect{2000, -1300, 2800, -500}));
}
