// The map from a qualified class name ("vortamel_fla.S_42") to the C++
// class that the movie's bindings name. The game fills it in its
// registerClasses(ClassRegistry&); nothing registers itself.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "player/movie_clip.h"

namespace player {

class ClassRegistry {
 public:
  using Factory = std::function<std::shared_ptr<MovieClip>()>;

  template <class T>
  void add(std::string qualifiedName) {
    static_assert(std::is_base_of_v<MovieClip, T>, "a timeline class extends MovieClip");
    add(std::move(qualifiedName), [] { return std::make_shared<T>(); });
  }
  void add(std::string qualifiedName, Factory factory) {
    factories_[std::move(qualifiedName)] = std::move(factory);
  }
  // The factory of that name, or null.
  [[nodiscard]] const Factory* find(std::string_view qualifiedName) const {
    auto it = factories_.find(qualifiedName);
    return it == factories_.end() ? nullptr : &it->second;
  }
  [[nodiscard]] std::size_t size() const { return factories_.size(); }

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace player
