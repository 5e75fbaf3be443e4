// Everything the game's timeline classes use, in one include. See
// movie_clip.h for how a timeline class looks.
#pragma once

#include "player/array.h"
#include "player/class_registry.h"
#include "player/display_object.h"
#include "player/display_object_container.h"
#include "player/event.h"
#include "player/event_dispatcher.h"
#include "player/math_random.h"
#include "player/movie_clip.h"
#include "player/object.h"
#include "player/ref.h"
#include "player/script_error.h"
#include "player/shape.h"
#include "player/simple_button.h"
#include "player/stage.h"
#include "player/text_field.h"
#include "player/value.h"
