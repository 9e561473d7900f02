// SPDX-License-Identifier: GPL-3.0-or-later
#include "card_document.h"

#include "card/gr_circle.h"
#include "card/gr_line.h"
#include "card/gr_picture.h"
#include "card/gr_rect.h"
#include "card/gr_text.h"
#include "card/label_catalogue.h"
#include "card/template_archive.h"
#include "platform/ansi_text.h"
#include "platform/c_runtime.h"
#include "platform/commands.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace {

const QString kNewTitle = QStringLiteral("QSL");
const QString kExtension = QStringLiteral(".qsl");

} // namespace

CCardwiseDoc::CCardwiseDoc(IniFile* settings, QObject* parent)
    : QObject(parent),
      NumX(settings, "Labels", "NumX", 3),
      NumY(settings, "Labels", "NumY", 7),
      MarginX(settings, "Labels", "MarginX", 100),
      MarginY(settings, "Labels", "MarginY", 100),
      SizeX(settings, "Labels", "SizeX", 2300),
      SizeY(settings, "Labels", "SizeY", 1500),
      PitchX(settings, "Labels", "PitchX", 2350),
      PitchY(settings, "Labels", "PitchY", 1550),
      settings_(settings),
      title_(kNewTitle)
{
    if (settings_)
        exactSheet_ = readSettingsSheet(*settings_, settingsGeometry());
    registerCommands();
}

CCardwiseDoc::~CCardwiseDoc()
{
    // Objects first, so their dialogs close while the document still
    // exists; the label settings write themselves back afterwards, in the
    // reverse order of their declaration.
    deleteContents();
    if (settings_)
        writeSettingsSheet(*settings_, settingsSheet());
}

LabelGeometry CCardwiseDoc::labelGeometry() const
{
    return templateSheet_ ? labelGeometryFromSheet(*templateSheet_) : settingsGeometry();
}

LabelGeometry CCardwiseDoc::settingsGeometry() const
{
    return {NumX, NumY, MarginX, MarginY, SizeX, SizeY, PitchX, PitchY};
}

void CCardwiseDoc::setLabelGeometry(const LabelGeometry& sheet)
{
    NumX = sheet.numX;
    NumY = sheet.numY;
    MarginX = sheet.marginX;
    MarginY = sheet.marginY;
    SizeX = sheet.sizeX;
    SizeY = sheet.sizeY;
    PitchX = sheet.pitchX;
    PitchY = sheet.pitchY;
}

void CCardwiseDoc::setTemplateSheet(const std::optional<LabelSheet>& sheet)
{
    if (templateSheet_ == sheet)
        return;
    templateSheet_ = sheet;
    setModifiedFlag(true);
    updateLayout();
}

void CCardwiseDoc::setSides(const CardSides& sides)
{
    if (sides_ == sides)
        return;
    sides_ = sides;
    setModifiedFlag(true);
    updateLayout();
}

QString CCardwiseDoc::otherSidePath() const
{
    if (sides_.otherSide.isEmpty())
        return {};
    if (pathName_.isEmpty() || QDir::isAbsolutePath(sides_.otherSide))
        return QDir::cleanPath(sides_.otherSide);
    return QDir::cleanPath(QFileInfo(pathName_).dir().filePath(sides_.otherSide));
}

QString CCardwiseDoc::otherSideFrom(const QString& templatePath) const
{
    // A relative name without a file of our own is already from there.
    if (sides_.otherSide.isEmpty() || (pathName_.isEmpty() && !QDir::isAbsolutePath(sides_.otherSide)))
        return sides_.otherSide;
    return QFileInfo(templatePath).absoluteDir().relativeFilePath(QFileInfo(otherSidePath()).absoluteFilePath());
}

LabelSheet CCardwiseDoc::labelSheet() const
{
    return templateSheet_ ? *templateSheet_ : settingsSheet();
}

LabelSheet CCardwiseDoc::settingsSheet() const
{
    const LabelGeometry g = settingsGeometry();
    if (exactSheet_) {
        LabelSheet exact = *exactSheet_;
        exact.columns = g.numX;
        exact.rows = g.numY;
        if (labelGeometryFromSheet(exact) == g)
            return exact;
    }
    LabelSheet sheet = labelSheetFromGeometry(g);
    sheet.name.clear();
    return sheet;
}

void CCardwiseDoc::setLabelSheet(const LabelSheet& sheet)
{
    setLabelGeometry(labelGeometryFromSheet(sheet));
    if (sheet.name.isEmpty())
        exactSheet_.reset();
    else
        exactSheet_ = sheet;
}

void CCardwiseDoc::Serialize(TemplateArchive& ar)
{
    if (ar.isStoring()) {
        storeTemplate(ar, header(), objects_, extension());
        return;
    }
    deleteContents();
    TemplateContents contents;
    loadTemplate(ar, contents);
    if (ar.ok())
        adoptTemplate(std::move(contents));
}

void CCardwiseDoc::adoptTemplate(TemplateContents&& contents)
{
    takeContents(std::move(contents));
    updateLayout();
}

void CCardwiseDoc::replaceContents(TemplateContents&& contents)
{
    takeContents(std::move(contents));
    updateViews();
}

void CCardwiseDoc::takeContents(TemplateContents&& contents)
{
    deleteContents();
    cardWidth_ = contents.header.cardWidth;
    cardHeight_ = contents.header.cardHeight;
    media_ = contents.header.media;
    reserved_ = contents.header.reserved;
    templateSheet_ = contents.extension.sheet;
    sides_ = contents.extension.sides;
    objects_ = std::move(contents.objects);
    for (const std::unique_ptr<CGrBase>& object : objects_)
        object->setUi(objectUi_);
}

int CCardwiseDoc::QsosPerCard() const
{
    int result = 1;
    for (const std::unique_ptr<CGrBase>& object : objects_) {
        const CGrText* text = kindCast<CGrText>(object.get());
        if (!text)
            continue;
        for (int n = 1; n <= 49; ++n)
            if (text->text.find(crt::format("<TIME%i>", n)) != std::string::npos)
                result = std::max(result, n + 1);
    }
    return result;
}

void CCardwiseDoc::setModifiedFlag(bool modified)
{
    if (modified_ == modified)
        return;
    modified_ = modified;
    emit modifiedChanged(modified_);
}

void CCardwiseDoc::setModified()
{
    setModifiedFlag(true);
    updateViews();
}

void CCardwiseDoc::updateViews()
{
    emit contentsChanged();
}

void CCardwiseDoc::updateLayout()
{
    emit layoutChanged();
}

void CCardwiseDoc::setUi(DocumentUi* ui)
{
    ui_ = ui;
}

DocumentUi& CCardwiseDoc::ui() const
{
    return ui_ ? *ui_ : DocumentUi::headless();
}

void CCardwiseDoc::setObjectUi(ObjectUi* ui)
{
    objectUi_ = ui;
    for (const std::unique_ptr<CGrBase>& object : objects_)
        object->setUi(ui);
}

CGrBase& CCardwiseDoc::appendObject(std::unique_ptr<CGrBase> object)
{
    CGrBase& added = *object;
    added.setUi(objectUi_);
    objects_.push_back(std::move(object));
    setModified();
    return added;
}

void CCardwiseDoc::deleteObject(size_t index)
{
    if (index >= objects_.size())
        return;
    // Out of the list before it goes, so nothing its dialog triggers on the
    // way out sees a half-destroyed object in the list.
    std::unique_ptr<CGrBase> doomed = std::move(objects_[index]);
    objects_.erase(objects_.begin() + std::ptrdiff_t(index));
    doomed.reset();
    setModified();
}

CGrBase* CCardwiseDoc::duplicateObject(size_t index)
{
    if (index >= objects_.size())
        return nullptr;
    std::unique_ptr<CGrBase> copy = objects_[index]->GetRuntimeClass()->create();
    copy->CopyFrom(*objects_[index]);
    return &appendObject(std::move(copy));
}

void CCardwiseDoc::moveObjectToBottom(size_t index)
{
    if (index >= objects_.size())
        return;
    std::rotate(objects_.begin(), objects_.begin() + std::ptrdiff_t(index), objects_.begin() + std::ptrdiff_t(index) + 1);
    setModified();
}

void CCardwiseDoc::moveObjectToTop(size_t index)
{
    if (index >= objects_.size())
        return;
    std::rotate(objects_.begin() + std::ptrdiff_t(index), objects_.begin() + std::ptrdiff_t(index) + 1, objects_.end());
    setModified();
}

void CCardwiseDoc::setMedia(Media newMedia)
{
    if (media_ == newMedia)
        return;
    media_ = newMedia;
    setModified();
}

void CCardwiseDoc::setCardSize(Size size)
{
    if (size.cx == cardWidth_ && size.cy == cardHeight_)
        return;
    cardWidth_ = size.cx;
    cardHeight_ = size.cy;
    setModified();
}

bool CCardwiseDoc::reorderObjects(const std::vector<size_t>& order)
{
    if (order.size() != objects_.size())
        return false;
    std::vector<bool> seen(order.size(), false);
    for (const size_t from : order) {
        if (from >= order.size() || seen[from])
            return false;
        seen[from] = true;
    }
    bool same = true;
    for (size_t i = 0; i < order.size(); ++i)
        same = same && order[i] == i;
    if (same)
        return true;
    ObjectList arranged;
    arranged.reserve(objects_.size());
    for (const size_t from : order)
        arranged.push_back(std::move(objects_[from]));
    objects_ = std::move(arranged);
    setModified();
    return true;
}

void CCardwiseDoc::deleteContents()
{
    // Emptied one by one from the top, so that a dialog closing on the way
    // never sees an object that is already gone.
    while (!objects_.empty()) {
        std::unique_ptr<CGrBase> doomed = std::move(objects_.back());
        objects_.pop_back();
    }
    objects_.shrink_to_fit();
}

void CCardwiseDoc::setTitle(const QString& title)
{
    if (title_ == title)
        return;
    title_ = title;
    emit titleChanged(title_);
}

void CCardwiseDoc::setPathName(const QString& path)
{
    pathName_ = QFileInfo(path).absoluteFilePath();
    setTitle(QFileInfo(path).fileName());
    emit recentFileUsed(pathName_);
}

bool CCardwiseDoc::newDocument()
{
    deleteContents();
    pathName_.clear();
    setModifiedFlag(false);
    setTitle(kNewTitle);
    cardWidth_ = 5512;
    cardHeight_ = 3543;
    media_ = Media::Qsl;
    reserved_ = 0;
    templateSheet_.reset();
    sides_ = {};
    updateLayout();
    return true;
}

std::unique_ptr<TemplateContents> CCardwiseDoc::readTemplate(const QString& path) const
{
    TemplateReader reader;
    std::unique_ptr<TemplateContents> contents = reader.readFile(path);
    if (!contents) {
        // "Unexpected file format." does not say which file it is about.
        QString text = reader.errorString();
        if (!text.contains(path))
            text = QStringLiteral("%1\n%2").arg(text, path);
        ui().prompts().message(text, MessageIcon::Exclamation);
    }
    return contents;
}

bool CCardwiseDoc::openDocument(const QString& path)
{
    // The file is read before anything is asked or touched: a file that
    // is not a template leaves this one as it was, changes included.
    std::unique_ptr<TemplateContents> contents = readTemplate(path);
    if (!contents)
        return false;
    const bool wasModified = modified_;
    if (!SaveModified())
        return false;
    // Saved over the very file being opened: it holds what was just written.
    if (wasModified && !pathName_.isEmpty() && QFileInfo(pathName_) == QFileInfo(path)) {
        contents = readTemplate(path);
        if (!contents)
            return false;
    }
    const QStringList warnings = contents->warnings;
    adoptTemplate(std::move(*contents));
    setModifiedFlag(false);
    setPathName(path);
    for (const QString& warning : warnings)
        ui().prompts().message(QStringLiteral("%1\n%2").arg(path, warning), MessageIcon::Exclamation);
    return true;
}

bool CCardwiseDoc::saveToFile(const QString& path)
{
    TemplateWriter writer;
    // The other side is named from the folder the template goes into.
    TemplateExtension ext = extension();
    ext.sides.otherSide = otherSideFrom(path);
    if (!writer.writeFile(path, header(), objects_, ext)) {
        ui().prompts().message(writer.errorString(), MessageIcon::Exclamation);
        return false;
    }
    setModifiedFlag(false);
    return true;
}

QString CCardwiseDoc::proposedFileName(const QString& title)
{
    QString name = title;
    const qsizetype bad = name.indexOf(QRegularExpression(QStringLiteral("[ #%;/\\\\]")));
    if (bad >= 0)
        name.truncate(bad);
    return name + kExtension;
}

bool CCardwiseDoc::doSave(const QString& path)
{
    QString name = path;
    if (name.isEmpty()) {
        const std::optional<QString> chosen = ui().saveAsPath(pathName_.isEmpty() ? proposedFileName(title_) : pathName_);
        if (!chosen || chosen->isEmpty())
            return false;
        name = *chosen;
        if (!QFileInfo(name).fileName().contains(QLatin1Char('.')))
            name += kExtension;
    }
    const QString other = otherSideFrom(name);
    if (!saveToFile(name))
        return false;
    setPathName(name);
    sides_.otherSide = other;
    return true;
}

bool CCardwiseDoc::fileSave()
{
    // A file that has gone or turned read-only is saved under a new name.
    const QFileInfo file(pathName_);
    if (pathName_.isEmpty() || !file.exists() || !file.isWritable())
        return doSave(QString());
    return doSave(pathName_);
}

bool CCardwiseDoc::fileSaveAs()
{
    return doSave(QString());
}

bool CCardwiseDoc::SaveModified()
{
    if (!modified_)
        return true;
    const QString name = pathName_.isEmpty() ? title_ : QFileInfo(pathName_).fileName();
    switch (ui().askSaveChanges(name)) {
    case Answer::Yes: return fileSave();
    case Answer::No: return true;
    case Answer::Cancel: break;
    }
    return false;
}

void CCardwiseDoc::newPicture()
{
    // Only a picture added marks the template; a cancelled choice changes nothing.
    const std::optional<QString> path = ui().pictureFile();
    if (!path || path->isEmpty())
        return;
    auto picture = std::make_unique<CGrPicture>(utf8::fromQString(*path));
    // On the card, or on a label: a photo at ten units a pixel is a metre wide.
    const LabelGeometry sheet = labelGeometry();
    picture->placeInside(media_ == Media::Labels ? Size{sheet.sizeX, sheet.sizeY} : Size{cardWidth_, cardHeight_});
    appendObject(std::move(picture));
}

void CCardwiseDoc::setupQsl()
{
    CardSetup setup{{cardWidth_, cardHeight_}, sides_, pathName_};
    if (!ui().editCardSetup(setup))
        return;
    setCardSize(setup.size);
    setSides(setup.sides);
}

void CCardwiseDoc::setupLabels()
{
    const std::optional<LabelSheet> sheet = ui().editLabelSheet(labelSheet());
    if (!sheet || *sheet == labelSheet())
        return;
    // The template keeps the sheet it was laid out for; the settings keep
    // it as the default for templates that carry none.
    setLabelSheet(*sheet);
    setTemplateSheet(*sheet);
}

void CCardwiseDoc::registerCommands()
{
    on(Cmd::NewRect, [this] { appendObject(std::make_unique<CGrRect>()); });
    on(Cmd::NewCircle, [this] { appendObject(std::make_unique<CGrCircle>()); });
    on(Cmd::NewText, [this] { appendObject(std::make_unique<CGrText>()); });
    on(Cmd::NewLine, [this] { appendObject(std::make_unique<CGrLine>()); });
    on(Cmd::NewBitmap, [this] { newPicture(); });
    on(Cmd::SetupQsl, [this] { setupQsl(); }, [this](CommandUpdate& u) { u.enabled = media_ == Media::Qsl; });
    on(Cmd::SetupLabels, [this] { setupLabels(); }, [this](CommandUpdate& u) { u.enabled = media_ == Media::Labels; });
    on(Cmd::FileSave, [this] { fileSave(); });
    on(Cmd::FileSaveAs, [this] { fileSaveAs(); });
}
