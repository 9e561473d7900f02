// SPDX-License-Identifier: GPL-3.0-or-later
#include "document_ui.h"

namespace {

class HeadlessDocumentUi : public DocumentUi {
public:
    Answer askSaveChanges(const QString&) override { return Answer::Cancel; }
    std::optional<QString> saveAsPath(const QString&) override { return std::nullopt; }
    std::optional<QString> pictureFile() override { return std::nullopt; }
    std::optional<Size> editCardSize(Size) override { return std::nullopt; }
    std::optional<LabelSheet> editLabelSheet(const LabelSheet&) override { return std::nullopt; }
    Prompts& prompts() const override { return prompts_; }

private:
    mutable HeadlessPrompts prompts_;
};

} // namespace

DocumentUi& DocumentUi::headless()
{
    static HeadlessDocumentUi ui;
    return ui;
}

bool DocumentUi::editCardSetup(CardSetup& setup)
{
    const std::optional<Size> size = editCardSize(setup.size);
    if (!size)
        return false;
    setup.size = *size;
    return true;
}
