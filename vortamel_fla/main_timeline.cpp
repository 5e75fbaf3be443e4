#include "vortamel_fla/main_timeline.h"

#include <cmath>
#include <string>

#include "vortamel_fla/key_parts.h"
#include "vortamel_fla/screen_places.h"

namespace vortamel_fla {

using player::MovieClip;
using player::Number;

namespace {

// The three cutting controls, parked above the stage.
void parkCuttingControls(MainTimeline& main) {
  moveXThenY(*main.boton_recortar, kRecortarParked);
  moveXThenY(*main.boton_der, kDerParked);
  moveXThenY(*main.boton_izq, kIzqParked);
}

// The key under the cutter at the selected segment, if one is selected.
void keyToSelectedSegment(MainTimeline& main) {
  for (int segment = 1; segment <= 5; ++segment) {
    if (main.posicion == segment) {
      moveYThenX(*main.llave, kKeyUnderCutter[segment - 1]);
    }
  }
}

// Entry `index` of the order, as the language reads an array: a place that
// holds no entry is the error of a property read on undefined.
const LevelEntry& entryAt(const player::Array<LevelEntry>& order, Number index) {
  if (!(index >= 0) || index != std::floor(index) || index >= order.length()) {
    throw player::ScriptError("TypeError: Error #1010: A term is undefined and has no properties.");
  }
  return order[static_cast<std::size_t>(index)];
}

}  // namespace

// Every field starts as its initialiser says (NaN, undefined, null) and is
// reachable by name: the clips' scripts reach the game state through root.
MainTimeline::MainTimeline() {
  declare("cierre4", cierre4);
  declare("cierre5", cierre5);
  declare("boton_abrir", boton_abrir);
  declare("caja_abiertos", caja_abiertos);
  declare("llave", llave);
  declare("caja_usadas", caja_usadas);
  declare("boton_reiniciar", boton_reiniciar);
  declare("tapa", tapa);
  declare("boton_limar", boton_limar);
  declare("boton_der", boton_der);
  declare("boton_recortar", boton_recortar);
  declare("boton_otra", boton_otra);
  declare("cortadora", cortadora);
  declare("boton_izq", boton_izq);
  declare("empezarjuego", empezarjuego);
  declare("letrero", letrero);
  declare("cierre1", cierre1);
  declare("cierre2", cierre2);
  declare("caja_intentos", caja_intentos);
  declare("cierre3", cierre3);
  declare("abiertos", abiertos);
  declare("abiertostext", abiertostext);
  declare("intentos", intentos);
  declare("intentostext", intentostext);
  declare("usadas", usadas);
  declare("usadastext", usadastext);
  // matriz and shuffleArr are read by this class alone, never by name.
  declare("filas", filas);
  declareMethod("mezclador", &MainTimeline::mezclador);
  declare("clave1", clave1);
  declare("clave2", clave2);
  declare("clave3", clave3);
  declare("clave4", clave4);
  declare("clave5", clave5);
  declareMethod("crearnivel", &MainTimeline::crearnivel);
  declare("boxName", boxName);
  declare("posicion", posicion);
  declare("controlapertura", controlapertura);
  addFrameScript(0, &MainTimeline::frame1, 137, &MainTimeline::frame138, 299,
                 &MainTimeline::frame300, 300, &MainTimeline::frame301);
}

// ---- Start-up -------------------------------------------------------------------

void MainTimeline::frame1() {
  stop();
  addEventListener(player::Event::ENTER_FRAME, this, &MainTimeline::loading);
}

// Waits on the loading frame until the whole movie is in.
void MainTimeline::loading(player::Event& /*event*/) {
  const Number bytesLoaded = stage()->loaderInfo()->bytesLoaded();
  const Number bytesTotal = stage()->loaderInfo()->bytesTotal();
  // Each frame event looks again until the last byte is in.
  if (bytesLoaded >= bytesTotal) {
    removeEventListener(player::Event::ENTER_FRAME, this, &MainTimeline::loading);
    play();
  }
}

// The intro plays on through this frame as through its neighbours.
void MainTimeline::frame138() {}

// The title screen waits for JUGAR.
void MainTimeline::frame300() {
  stop();
  empezarjuego->addEventListener(player::MouseEvent::CLICK, this, &MainTimeline::empezadorjuego);
}

void MainTimeline::empezadorjuego(player::MouseEvent& /*event*/) { nextFrame(); }

// ---- The game screen's set-up ------------------------------------------------------

void MainTimeline::frame301() {
  stop();
  moveYThenX(*llave, kKeyAtRest);
  abiertos = 0;
  abiertostext = 0;
  caja_abiertos->setText(abiertostext.toString());
  intentos = 0;
  intentostext = 0;
  caja_intentos->setText(intentostext.toString());
  usadas = 1;
  usadastext = 1;
  caja_usadas->setText(usadastext.toString());
  // The number of levels is counted from a list of them.
  matriz = player::makeRef<player::Array<player::Value>>(5);
  for (int n = 0; n < 5; ++n) {
    (*matriz)[n] = n;
  }
  filas = matriz->length();
  shuffleArr = player::makeRef<player::Array<LevelEntry>>();
  // The order first: the lock is built from its first entry.
  mezclador();
  crearnivel();
  boton_limar->addEventListener(player::MouseEvent::CLICK, this, &MainTimeline::menulimar);
  boxName = "llave";
  // The key's own listener cuts on the press; the release stops the cutter.
  boton_recortar->addEventListener(player::MouseEvent::MOUSE_UP, this,
                                   &MainTimeline::pararrecortador);
  posicion = 0;
  boton_der->addEventListener(player::MouseEvent::CLICK, this, &MainTimeline::moverderecha);
  boton_izq->addEventListener(player::MouseEvent::CLICK, this, &MainTimeline::moverizquierda);
  boton_otra->addEventListener(player::MouseEvent::CLICK, this, &MainTimeline::otrallave);
  controlapertura = 0;
  boton_abrir->addEventListener(player::MouseEvent::CLICK, this, &MainTimeline::abriendo);
  boton_reiniciar->addEventListener(player::MouseEvent::CLICK, this, &MainTimeline::reiniciador);
}

// ---- Level order and lock ------------------------------------------------------------

// Draws the order of the five locks: a random key each, then sorted by key
// (equal keys keep their level order).
void MainTimeline::mezclador() {
  for (std::uint32_t i = 0; i < filas; ++i) {
    const auto key = static_cast<std::int32_t>(player::Math::random() * filas);
    shuffleArr->set(i, LevelEntry{i, key});
  }
  shuffleArr->sortOn(&LevelEntry::key, player::ArrayOptions::NUMERIC);
}

// Builds the lock of entry `abiertos` of the order and lets the lid show it.
void MainTimeline::crearnivel() {
  // Each level is compared in turn; an id outside them would leave the code as
  // it was.
  for (std::uint32_t level = 0; level < kLevelCount; ++level) {
    if (entryAt(*shuffleArr, abiertos).id == level) {
      const auto& code = kLevelCodes[level];
      clave1 = code[0];
      clave2 = code[1];
      clave3 = code[2];
      clave4 = code[3];
      clave5 = code[4];
    }
  }
  const player::Ref<MovieClip> pins[] = {cierre1, cierre2, cierre3, cierre4, cierre5};
  for (int pin = 0; pin < 5; ++pin) {
    pins[pin]->setX(kPinX[pin]);
  }
  const Number codes[] = {clave1, clave2, clave3, clave4, clave5};
  for (int pin = 0; pin < 5; ++pin) {
    for (int code = 1; code <= 5; ++code) {
      if (codes[pin] == code) {
        pins[pin]->setY(kPinTipY[code - 1]);
      }
    }
  }
  tapa->gotoAndPlay(2);
}

// ---- Key shaping ---------------------------------------------------------------------

// LIMAR: the key into the cutting machine, the cutting controls up. The
// opening flag is left alone, so a lock just opened still hands over to the
// next one at the lid's last frame.
void MainTimeline::menulimar(player::MouseEvent& /*event*/) {
  moveXThenY(*boton_limar, kLimarParked);
  moveYThenX(*llave, kKeyInCutter);
  bowOf(*llave)->gotoAndStop(kBowBrass);
  moveXThenY(*boton_recortar, kRecortarShown);
  moveXThenY(*boton_der, kDerShown);
  moveXThenY(*boton_izq, kIzqShown);
}

// A release on RECORTAR stops the cutter, if a segment is selected.
void MainTimeline::pararrecortador(player::MouseEvent& /*event*/) {
  if (posicion > 0) {
    cortadora->gotoAndStop(1);
  }
}

// ">>>": the next segment toward the tip.
void MainTimeline::moverderecha(player::MouseEvent& /*event*/) {
  if (posicion < 5) {
    posicion = posicion + 1;
  }
  keyToSelectedSegment(*this);
}

// "<<<": the next segment toward the bow; never back to none.
void MainTimeline::moverizquierda(player::MouseEvent& /*event*/) {
  if (posicion > 1) {
    posicion = posicion - 1;
  }
  keyToSelectedSegment(*this);
}

// ---- Another key and restart ---------------------------------------------------------

// OTRA LLAVE: a fresh key at rest, one more key used. The opening flag is
// left alone, so a lock just opened still hands over to the next one.
void MainTimeline::otrallave(player::MouseEvent& /*event*/) {
  bowOf(*llave)->gotoAndStop(kBowBrass);
  posicion = 0;
  moveXThenY(*boton_limar, kLimarInRow);
  parkCuttingControls(*this);
  moveYThenX(*llave, kKeyAtRest);
  uncutAllSegments(*llave);
  usadas = usadas + 1;
  caja_usadas->setText(player::toString(usadas));
}

// REINICIAR: a new game on the same screen, from any state.
void MainTimeline::reiniciador(player::MouseEvent& /*event*/) {
  posicion = intentos = controlapertura = 0;
  letrero->setX(kSignAwayX);
  caja_intentos->setText(player::toString(intentos));
  usadas = 1;
  caja_usadas->setText(player::toString(usadas));
  abiertos = 0;
  caja_abiertos->setText(player::toString(abiertos));
  tapa->gotoAndPlay(2);
  letrero->gotoAndStop(1);
  moveXThenY(*boton_limar, kLimarInRow);
  parkCuttingControls(*this);
  moveYThenX(*llave, kKeyAtRest);
  bowOf(*llave)->gotoAndStop(kBowBrass);
  uncutAllSegments(*llave);
  mezclador();
  crearnivel();
}

// ---- Opening test --------------------------------------------------------------------

// ABRIR: the key into the lock, one more attempt, and the test; a fit counts
// the lock and either ends the game or lets the lid hand over to the next.
void MainTimeline::abriendo(player::MouseEvent& /*event*/) {
  posicion = 0;
  moveXThenY(*boton_limar, kLimarInRow);
  parkCuttingControls(*this);
  moveYThenX(*llave, kKeyInLock);
  intentos = intentos + 1;
  caja_intentos->setText(player::toString(intentos));
  // Segment N meets pin 6 - N; no try fits while an opening is under way.
  const bool fits = controlapertura == 0 && segmentOf(*llave, 1)->currentFrame() == clave5 &&
                    segmentOf(*llave, 2)->currentFrame() == clave4 &&
                    segmentOf(*llave, 3)->currentFrame() == clave3 &&
                    segmentOf(*llave, 4)->currentFrame() == clave2 &&
                    segmentOf(*llave, 5)->currentFrame() == clave1;
  // A wrong key turns red and stays in the lock.
  if (!fits) {
    bowOf(*llave)->gotoAndStop(kBowRed);
    return;
  }
  abiertos = abiertos + 1;
  bowOf(*llave)->gotoAndStop(kBowGreen);
  caja_abiertos->setText(player::toString(abiertos));
  // The fifth lock ends the game: the sign with its verdict.
  if (abiertos == 5) {
    moveXThenY(*letrero, kSignShown);
    if (intentos > 5) {
      letrero->gotoAndStop(2);
    }
    if (usadas > 5) {
      letrero->gotoAndStop(3);
    }
    if (usadas > 5 && intentos > 5) {
      letrero->gotoAndStop(4);
    }
  }
  // The lid shows the lock just opened; the flag makes its last frame hand
  // over to the next one.
  if (abiertos < 5) {
    tapa->gotoAndPlay(2);
    controlapertura = 1;
  }
}

}  // namespace vortamel_fla
