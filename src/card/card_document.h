// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The card template the program edits: its objects in layer order (index 0
// at the bottom), the card size and media, and the label sheet of the
// installation, which lives in the settings file rather than the template.
//
// The document also plays the framework's part for files: new, open, save,
// save as, and the question whether to save changes. Views hear about
// changes through the signals; the application hooks recentFileUsed() for
// its recent-file list. Every edit of what the template file stores goes
// through setModified() (or the object-list helpers, which call it), so the
// modified flag and the views never miss a change.

#include "card/document_ui.h"
#include "card/label_geometry.h"
#include "card/label_sheet.h"
#include "card/template_file.h"
#include "platform/command_target.h"
#include "platform/profile_int.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CGrBase;
class IniFile;
class ObjectUi;
class TemplateArchive;

class CCardwiseDoc : public QObject, public CommandTable {
    Q_OBJECT
public:
    // Reads the eight "Labels" settings from `settings` (may be null: the
    // defaults, never written). Starts as a new template titled "QSL".
    explicit CCardwiseDoc(IniFile* settings, QObject* parent = nullptr);
    // Deletes the objects (closing their dialogs), then writes the label
    // settings, PitchY first and NumX last.
    ~CCardwiseDoc() override;

    // --- What the template holds. The objects in layer order: the list is
    // changed only through the edits below, the objects themselves freely.
    const ObjectList& objects() const { return objects_; }
    int32_t cardWidth() const { return cardWidth_; }
    int32_t cardHeight() const { return cardHeight_; }
    Media media() const { return media_; }
    int32_t reserved() const { return reserved_; }
    TemplateHeader header() const { return {cardWidth_, cardHeight_, media_, reserved_}; }
    // The template's own label sheet and paper, kept in its extension
    // block; none: the installation's sheet applies. Setting it marks the
    // template modified.
    const std::optional<LabelSheet>& templateSheet() const { return templateSheet_; }
    void setTemplateSheet(const std::optional<LabelSheet>& sheet);
    TemplateExtension extension() const { return {templateSheet_, sides_}; }
    // The other side, the flip and the sheet of cards (card_sides.h);
    // setting them marks the template modified and tells the views.
    const CardSides& sides() const { return sides_; }
    void setSides(const CardSides& sides);
    // The other side's template as a path from here (beside this one when
    // the template has no file yet); empty for a one-sided card.
    QString otherSidePath() const;

    // The label sheet the template is laid out and printed on: its own,
    // else the installation's ("Labels" in the settings). The setters set
    // the installation's; setting it neither marks the template nor tells
    // the views.
    LabelGeometry labelGeometry() const;
    void setLabelGeometry(const LabelGeometry& sheet);
    // The same sheet exactly. The installation's: a named sheet (from the
    // catalogue) keeps its millimetres in the settings beside the
    // thousandths, and while the thousandths still round from them they
    // are the layout's; otherwise the thousandths are. Setting one sets the
    // thousandths too.
    LabelSheet labelSheet() const;
    void setLabelSheet(const LabelSheet& sheet);
    // The installation's sheet alone, whatever the template carries.
    LabelGeometry settingsGeometry() const;
    LabelSheet settingsSheet() const;

    // A template read from a file replaces the objects, card and media of
    // this one; a layout change. The path, title and modified flag stay:
    // opening a file is openDocument().
    void adoptTemplate(TemplateContents&& contents);
    // The same as a plain change (an undo step going back): the views keep
    // their contacts, and neither the flag nor the file changes.
    void replaceContents(TemplateContents&& contents);

    // The template's contents in the archive's direction; loading replaces
    // them and sends a layout change (check ar.ok()).
    void Serialize(TemplateArchive& ar);

    // Contacts one card takes: one more than the highest n of a "<TIMEn>"
    // (n = 1 ... 49) in any text object, at least 1.
    int QsosPerCard() const;

    // --- The modified flag and the views.
    bool isModified() const { return modified_; }
    void setModifiedFlag(bool modified);
    // The one way to say "the template changed": flag set, views repaint.
    void setModified();
    void updateViews();  // a plain change: repaint
    void updateLayout(); // the template or label layout was replaced

    // --- The editor's side. What the document asks goes to `ui` (null:
    // Cancel and nothing for every question); every object it holds asks
    // `objectUi` for its menu and dialog. Both are borrowed: take them
    // away before they go.
    void setUi(DocumentUi* ui);
    DocumentUi& ui() const;
    void setObjectUi(ObjectUi* ui);
    ObjectUi* objectUi() const { return objectUi_; }

    // --- Edits of the object list; each marks the template modified.
    CGrBase& appendObject(std::unique_ptr<CGrBase> object);
    void deleteObject(size_t index);       // destroys it, closing its dialog
    // A new object of the same class on top, copied from object `index`
    // (which places it a little lower); null for a bad index.
    CGrBase* duplicateObject(size_t index);
    void moveObjectToBottom(size_t index); // to index 0
    void moveObjectToTop(size_t index);    // to the last index
    void setMedia(Media newMedia);         // marks modified only on a change
    void setCardSize(Size size);           // likewise
    // The objects in a new layer order: object i becomes the one at
    // order[i] before. Anything but a rearrangement of every index is
    // refused (false) and changes nothing; the same order changes nothing.
    bool reorderObjects(const std::vector<size_t>& order);

    // --- Files.
    const QString& pathName() const { return pathName_; } // empty until saved or opened
    const QString& title() const { return title_; }

    // The framework's new-document step: no file, not modified, no
    // objects, the default card and no sheet of its own; a layout change.
    // The installation's label sheet stays.
    bool newDocument();
    // Reads the file, then asks to save a modified template and replaces
    // it. A file that cannot be opened or read, and Cancel, leave the
    // template as it was. Errors, and the warnings of a file that opens
    // (a damaged extension block), are shown through Prompts::message.
    bool openDocument(const QString& path);
    // Writes the template to path and, on success, clears the modified
    // flag; shows the error otherwise. Does not change the path or title.
    bool saveToFile(const QString& path);
    // Save (Save As when there is no file yet, or it is gone or read-only)
    // and Save As with the file dialog. On success the template takes the
    // file's path and name.
    bool fileSave();
    bool fileSaveAs();
    // "Save changes to %1?" for a modified template: Yes saves, No
    // discards, Cancel (false) abandons what was about to happen.
    bool SaveModified();

    // The name Save As proposes for a template never saved: the title up to
    // its first blank, '#', '%', ';', '/' or '\', then ".qsl".
    static QString proposedFileName(const QString& title);

signals:
    void contentsChanged(); // a plain change: views repaint
    void layoutChanged();   // views drop their QSL data, then repaint
    void modifiedChanged(bool modified);
    void titleChanged(const QString& title);
    // A template was opened from or saved to this path (absolute).
    void recentFileUsed(const QString& path);

private:
    void registerCommands();
    void newPicture();
    void setupQsl();
    void setupLabels();
    void deleteContents();
    void takeContents(TemplateContents&& contents);
    // The file's contents, or nothing after showing why.
    std::unique_ptr<TemplateContents> readTemplate(const QString& path) const;
    // The other side named from a template at templatePath.
    QString otherSideFrom(const QString& templatePath) const;
    void setPathName(const QString& path);
    void setTitle(const QString& title);
    bool doSave(const QString& path);

    ObjectList objects_;
    int32_t cardWidth_ = 5512;
    int32_t cardHeight_ = 3543;
    Media media_ = Media::Qsl;
    int32_t reserved_ = 0;
    std::optional<LabelSheet> templateSheet_;
    CardSides sides_;

    ProfileInt NumX;
    ProfileInt NumY;
    ProfileInt MarginX;
    ProfileInt MarginY;
    ProfileInt SizeX;
    ProfileInt SizeY;
    ProfileInt PitchX;
    ProfileInt PitchY;
    IniFile* settings_ = nullptr;
    std::optional<LabelSheet> exactSheet_;

    DocumentUi* ui_ = nullptr;
    ObjectUi* objectUi_ = nullptr;
    bool modified_ = false;
    QString pathName_;
    QString title_;
};
