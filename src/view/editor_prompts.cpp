#include "view/editor_prompts.h"

namespace {

class HeadlessEditorPrompts : public EditorPrompts {
public:
    int popupMenu(const std::vector<PopupMenuItem>&) override { return 0; }
    std::optional<Size> editCardSize(Size) override { return std::nullopt; }
    std::optional<LabelGeometry> editLabelSheet(const LabelGeometry&) override { return std::nullopt; }
    bool editQslData(QslDataFields&) override { return false; }
};

EditorPrompts* installed = nullptr;

} // namespace

EditorPrompts& EditorPrompts::instance()
{
    static HeadlessEditorPrompts headless;
    return installed ? *installed : headless;
}

void EditorPrompts::install(EditorPrompts* prompts)
{
    installed = prompts;
}
