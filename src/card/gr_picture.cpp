#include "gr_picture.h"

#include "card/decoder/picture_decoder.h"
#include "card/picture_files.h"
#include "card/template_archive.h"
#include "platform/draw_context.h"

const RuntimeClass CGrPicture::runtimeClass{"CGrPicture", 1, [] { return std::unique_ptr<CGrBase>(std::make_unique<CGrPicture>()); }};

CGrPicture::CGrPicture() = default;

CGrPicture::CGrPicture(std::string path) : fileName(std::move(path))
{
    borderColor = rgb(255, 0, 0);
    fillColor = kNoColor;
    borderWidth = 50;
    loadImage();
    if (image)
        bounds = {100, -100, 100 + 10 * image->width(), -100 - 10 * image->height()};
}

CGrPicture::~CGrPicture() = default;

const RuntimeClass* CGrPicture::GetRuntimeClass() const
{
    return &runtimeClass;
}

void CGrPicture::loadImage()
{
    image = fileName.empty() ? nullptr : LoadPicture(resolvePicturePath(fileName, templateFolder), ui().prompts());
}

void CGrPicture::Serialize(TemplateArchive& ar)
{
    CGrRect::Serialize(ar);
    ar.string(fileName);
}

void CGrPicture::Draw(DrawContext& dc, Selection selected, const FieldContext&)
{
    if (!image && !fileName.empty())
        loadImage();
    CGrRect::Draw(dc, selected, nullptr);
    if (image) {
        dc.stretchImage(*image, bounds);
        return;
    }
    dc.fillSolidRect(bounds, rgb(200, 200, 200));
    dc.drawText("No pict", bounds, DT::Center);
}

void CGrPicture::OpenDialog()
{
    openDialogThroughHost();
}

void CGrPicture::CopyFrom(const CGrBase& source)
{
    CGrRect::CopyFrom(source);
    const auto* other = dynamic_cast<const CGrPicture*>(&source);
    if (!other)
        return;
    fileName = other->fileName;
    templateFolder = other->templateFolder;
    // The pixels are shared, not copied, and a PDF stores them once.
    image = other->image ? std::make_unique<Image>(*other->image) : nullptr;
}

void CGrPicture::SetFileName(std::string_view path)
{
    if (path == fileName)
        return;
    fileName = std::string(path);
    image.reset();
    loadImage();
}
