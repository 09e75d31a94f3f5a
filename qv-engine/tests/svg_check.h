// Checks of figure documents by real readers: a well-formed XML document
// (libxml2), and the number of pixels librsvg paints when it renders one.
// Shared by the figure tests of the engine and of the built-in model.
#pragma once

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <libxml/parser.h>

#include <string_view>

namespace qv::svg_check {

// Whether the text is a well-formed XML document, by libxml2.
inline bool well_formed_xml(std::string_view text) {
  xmlDocPtr doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), "figure.svg", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc) return false;
  xmlFreeDoc(doc);
  return true;
}

// How many pixels of the 520 x 340 rendering are not fully transparent;
// -1 when librsvg refuses the document.
inline long rendered_pixels(std::string_view svg) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (!handle) {
    g_clear_error(&error);
    return -1;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 520, 340);
  cairo_t* cr = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, 520, 340};
  const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
  g_clear_error(&error);
  cairo_surface_flush(surface);
  long painted = 0;
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int row = 0; row < 340; ++row)
    for (int col = 0; col < 520; ++col) painted += data[row * stride + col * 4 + 3] != 0;
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  g_object_unref(handle);
  return ok ? painted : -1;
}

}  // namespace qv::svg_check
