// The tags before the first frame.
#include "assets/movie/ids.h"
#include "assets/movie/movie_parts.h"

namespace movie {

namespace {

// A small XMP record naming the tool that made the movie; nothing reads it.
constexpr const char* kXmp =
    "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">"
    "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
    "<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" "
    "xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
    "<xmp:CreatorTool>vortamelia movie_builder</xmp:CreatorTool>"
    "<dc:format>application/x-shockwave-flash</dc:format>"
    "</rdf:Description></rdf:RDF></x:xmpmeta>";

}  // namespace

void addHeader(MovieBuilder& movie) {
  swf::FileAttributes attributes;
  attributes.hasMetadata = true;
  attributes.actionScript3 = true;
  movie.addHeaderTag(swf::Tag{attributes});
  movie.addHeaderTag(swf::Tag{swf::Metadata{kXmp}});
  movie.addHeaderTag(swf::Tag{swf::SetBackgroundColor{swf::Rgba{255, 255, 255, 255}}});

  swf::SceneAndFrameLabels scenes;
  scenes.scenes.push_back({0, "Escena 1"});
  scenes.labels.push_back({ids::kFadeStart - 1, "transicion"});
  movie.addHeaderTag(swf::Tag{scenes});
}

}  // namespace movie
