// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/two_sided.h"

#include "card/card_document.h"
#include "card/picture_files.h"
#include "card/template_file.h"
#include "qso/qsl_data.h"
#include "view/cardwise_state.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdlib>

namespace {
// The context of this file's messages in the translations.
struct Msg {
    Q_DECLARE_TR_FUNCTIONS(TwoSided)
};
} // namespace

std::unique_ptr<CCardwiseDoc> readOtherSide(const CCardwiseDoc& doc, IniFile* settings, QString& error)
{
    const QString path = doc.otherSidePath();
    if (path.isEmpty()) {
        error = Msg::tr("the template names no other side");
        return nullptr;
    }
    // Read first, for the reason in words of its own when it fails.
    TemplateReader reader;
    if (!reader.readFile(path)) {
        error = Msg::tr("its other side %1 cannot be read: %2").arg(QDir::toNativeSeparators(path), reader.errorString());
        return nullptr;
    }
    auto other = std::make_unique<CCardwiseDoc>(settings);
    if (!other->openDocument(path)) {
        error = Msg::tr("its other side %1 cannot be read").arg(QDir::toNativeSeparators(path));
        return nullptr;
    }
    // Its pictures are found as the editor finds them.
    locatePictures(other->objects(), path, other->ui().prompts());
    return other;
}

std::optional<CardPair> cardPair(CCardwiseDoc& doc, IniFile* settings, QString& error)
{
    if (!doc.sides().twoSided())
        return std::nullopt;
    CardPair pair;
    pair.read = readOtherSide(doc, settings, error);
    if (!pair.read)
        return std::nullopt;
    const bool opensBack = doc.sides().isBack;
    pair.first = opensBack ? pair.read.get() : &doc;
    pair.second = opensBack ? &doc : pair.read.get();
    // The first side's choices rule: it is the sheet's layout.
    pair.flip = pair.first->sides().flip;
    return pair;
}

std::optional<QString> twoSidedRefusal(const CardPair& pair)
{
    if (pair.first->media() != Media::Qsl || pair.second->media() != Media::Qsl)
        return Msg::tr("Both sides of a card print in QSL media; set Media to QSL on both sides.");
    // A hair of rounding either way, as on the paper's edge.
    constexpr int32_t kHair = 10;
    if (std::abs(pair.first->cardWidth() - pair.second->cardWidth()) > kHair
        || std::abs(pair.first->cardHeight() - pair.second->cardHeight()) > kHair) {
        const auto mm = [](int32_t units) { return QString::asprintf("%.1f", units * kMmPerMil); };
        return Msg::tr("The two sides of the card differ in size: the picture side is %1 x %2 mm, the contact "
                       "side %3 x %4 mm. Give both the same size in Setup QSL.")
            .arg(mm(pair.first->cardWidth()), mm(pair.first->cardHeight()), mm(pair.second->cardWidth()),
                 mm(pair.second->cardHeight()));
    }
    return std::nullopt;
}

CardPlacement secondSidePlacement(const CCardwiseDoc& first, const PageGeometry& page, FlipEdge flip)
{
    if (const std::optional<CardPlacement> cards = documentCards(first))
        return mirroredPlacement(*cards, cards->grid.paper, flip);
    // One card a page, at the paper's corner.
    CardPlacement one;
    one.grid.paper = {QString(), page.paperSize.cx * kMmPerMil, page.paperSize.cy * kMmPerMil};
    one.grid.columns = 1;
    one.grid.rows = 1;
    one.grid.leftMm = 0;
    one.grid.topMm = 0;
    one.grid.widthMm = first.cardWidth() * kMmPerMil;
    one.grid.heightMm = first.cardHeight() * kMmPerMil;
    one.grid.pitchXMm = one.grid.widthMm;
    one.grid.pitchYMm = one.grid.heightMm;
    return mirroredPlacement(one, one.grid.paper, flip);
}

SideDrawer::SideDrawer(const CardPair& pair, const CardwiseState& state, const PageGeometry& page)
    : first_(pair.first), secondDoc_(pair.second), flip_(pair.flip), state_(state)
{
    setPage(page);
}

void SideDrawer::setPage(const PageGeometry& page)
{
    drawing_.page = page;
    back_ = secondSidePlacement(*first_, page, flip_);
}

void SideDrawer::draw(DrawContext& dc) const
{
    ViewDrawing drawing = drawing_;
    drawing.qslData = state_.currentQslData();
    drawing.link = state_.drawingLink();
    if (second_)
        drawing.cards = back_;
    DrawView(dc, second_ ? *secondDoc_ : *first_, drawing);
}

TwoSidedSheetPrinter::TwoSidedSheetPrinter(SheetPrinter& pages, SideDrawer& sides) : pages_(pages), sides_(sides)
{
}

TwoSidedSheetPrinter::TwoSidedSheetPrinter(SheetPrinter& pages, SideDrawer& sides, CardwiseState& state,
                                           std::function<std::unique_ptr<SheetPrinter>()> secondJob,
                                           std::function<bool(int sheets)> turn)
    : pages_(pages), sides_(sides), state_(&state), secondJob_(std::move(secondJob)), turn_(std::move(turn))
{
}

TwoSidedSheetPrinter::~TwoSidedSheetPrinter() = default;

bool TwoSidedSheetPrinter::printSheet()
{
    if (secondSidesOnly_) {
        sides_.setSecondSide(true);
        const bool printed = pages_.printSheet();
        sides_.setSecondSide(false);
        return printed;
    }
    sides_.setSecondSide(false);
    if (!pages_.printSheet())
        return false;
    if (state_) {
        const QslData* data = state_->currentQslData();
        kept_.push_back(data ? std::make_unique<QslData>(*data) : nullptr);
        return true;
    }
    sides_.setSecondSide(true);
    const bool printed = pages_.printSheet();
    sides_.setSecondSide(false);
    return printed;
}

bool TwoSidedSheetPrinter::finish()
{
    if (!pages_.finish())
        return false;
    if (!state_ || kept_.empty() || secondSidesOnly_)
        return true;
    if (firstSidesDelivered_)
        firstSidesDelivered_(int(kept_.size()));
    if (!turn_ || !turn_(int(kept_.size())))
        return stop(Msg::tr("the first sides were printed, the second sides were not"));
    second_ = secondJob_ ? secondJob_() : nullptr;
    if (!second_)
        return stop(Msg::tr("the first sides were printed; the printer would not take the second sides"));
    // The sheets' own contacts, in the order their first sides came out;
    // the run's QSL data comes back after them.
    std::unique_ptr<QslData> shown = std::move(state_->qslData);
    sides_.setSecondSide(true);
    bool printed = true;
    for (std::unique_ptr<QslData>& data : kept_) {
        state_->qslData = std::move(data);
        printed = second_->printSheet();
        if (!printed)
            break;
    }
    sides_.setSecondSide(false);
    state_->qslData = std::move(shown);
    kept_.clear();
    if (!printed) {
        second_->finish();
        return stop(Msg::tr("the first sides were printed; the second sides stopped: %1").arg(second_->errorString()));
    }
    if (!second_->finish())
        return stop(Msg::tr("the first sides were printed; the second sides failed: %1").arg(second_->errorString()));
    return true;
}

int TwoSidedSheetPrinter::deliveredSheets() const
{
    if (secondSidesOnly_)
        return pages_.deliveredSheets();
    if (state_)
        return second_ ? second_->deliveredSheets() : 0;
    // A sheet whose second side did not get through is not printed.
    return pages_.deliveredSheets() / 2;
}

QString TwoSidedSheetPrinter::errorString() const
{
    return error_.isEmpty() ? pages_.errorString() : error_;
}

bool TwoSidedSheetPrinter::stop(const QString& error)
{
    error_ = error;
    return false;
}

namespace {
QString turnHow(FlipEdge flip)
{
    return flip == FlipEdge::Long
               ? Msg::tr("Turn the whole stack over along its long edge, as you turn the page of a book.")
               : Msg::tr("Turn the whole stack over along its short edge, as you turn the page of a calendar.");
}
} // namespace

QString secondSidesQuestion(FlipEdge flip, int sheets)
{
    return Msg::tr("A print run stopped after the first sides of %n sheet(s) were printed; their second sides were "
                   "not printed.", nullptr, sheets)
           + ' ' + turnHow(flip) + ' '
           + Msg::tr("Put that printed stack in the paper tray the way you put in blank paper, with the printed side "
                     "away from the side the printer prints on, so that the sheet printed first is fed first.\n\n"
                     "Yes prints only their second sides. No prints both sides of those cards again. Cancel prints "
                     "nothing.");
}

QString turnTheStackText(FlipEdge flip, int sheets)
{
    const QString how = turnHow(flip);
    return Msg::tr("The first sides of %n sheet(s) are printed. Take them from the printer without changing their "
                   "order.", nullptr, sheets)
           + ' ' + how + ' '
           + Msg::tr("Put the stack back in the paper tray the way you put in blank paper, with the printed side "
                     "away from the side the printer prints on, so that the sheet printed first is fed first.\n\n"
                     "Print the second sides now?");
}
