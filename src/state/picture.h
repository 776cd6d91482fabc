#pragma once

#include <memory>

namespace vips
{
class VImage;
}

namespace brimvale
{

// A shared, immutable picture held in memory. Windows hand pictures to each other through SharedState;
// any Imaging can take one in or hand one out. Copies share the same pixels. This is only the handle:
// the pixels and what can be done with them belong to the imaging layer (imaging/picture.cpp), so the
// state that carries a picture needs no imaging header.
class Picture
{
  public:
    Picture() = default;
    // `image` must already be decoded into memory (no lazy chain back to a file).
    explicit Picture(const vips::VImage& image);

    bool isNull() const { return !m_image; }
    const vips::VImage& image() const { return *m_image; }
    int width() const;
    int height() const;
    // True when both are copies of the same picture (not merely equal pixels).
    bool sharesPixelsWith(const Picture& other) const { return m_image == other.m_image; }

  private:
    std::shared_ptr<const vips::VImage> m_image;
};

} // namespace brimvale
