// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/editor_prompts.h"

namespace {

class HeadlessEditorPrompts : public EditorPrompts {
public:
    int popupMenu(const std::vector<PopupMenuItem>&) override { return 0; }
    std::optional<Size> editCardSize(Size) override { return std::nullopt; }
    std::optional<LabelSheet> editLabelSheet(const LabelSheet&) override { return std::nullopt; }
    bool editQslData(QslDataFields&) override { return false; }
};

} // namespace

EditorPrompts& EditorPrompts::headless()
{
    static HeadlessEditorPrompts prompts;
    return prompts;
}

bool EditorPrompts::editCardSetup(CardSetup& setup)
{
    const std::optional<Size> size = editCardSize(setup.size);
    if (!size)
        return false;
    setup.size = *size;
    return true;
}
