#pragma once

#include <memory>
#include <vips/vips8>

namespace brimvale
{

// A shared, immutable picture held in memory. Windows hand pictures to each other through SharedState;
// any Imaging can take one in or hand one out. Copies share the same pixels.
class Picture
{
  public:
    Picture() = default;
    // `image` must already be decoded into memory (no lazy chain back to a file).
    explicit Picture(vips::VImage image) : m_image(std::make_shared<const vips::VImage>(std::move(image))) {}

    bool isNull() const { return !m_image; }
    const vips::VImage& image() const { return *m_image; }
    int width() const { return m_image ? m_image->width() : 0; }
    int height() const { return m_image ? m_image->height() : 0; }
    // True when both are copies of the same picture (not merely equal pixels).
    bool sharesPixelsWith(const Picture& other) const { return m_image == other.m_image; }

  private:
    std::shared_ptr<const vips::VImage> m_image;
};

} // namespace brimvale
