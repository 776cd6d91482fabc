/*
 * Holds a libvips image behind a shared read-only pointer and reports its size.
 */
#include "state/picture.h"

#include <vips/vips8>

namespace brimvale
{

Picture::Picture(const vips::VImage& image) : m_image(std::make_shared<const vips::VImage>(image)) {}

int Picture::width() const
{
    // With no image held, width and height both come out as 0.
    return m_image ? m_image->width() : 0;
}

int Picture::height() const
{
    return m_image ? m_image->height() : 0;
}

} // namespace brimvale
