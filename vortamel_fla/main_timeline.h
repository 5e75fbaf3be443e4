// The main timeline: it holds the whole game state and the game screen's
// named instances, takes the player from the loading frame through the intro
// to the title screen, and runs every handler of the game screen but the cut
// (which belongs to the key).
#pragma once

#include <cstdint>

#include "player/flash.h"

namespace vortamel_fla {

// One lock of a game's order: `id` picks one of the five codes, `key` is the
// random number the order is sorted by.
struct LevelEntry {
  std::uint32_t id = 0;
  std::int32_t key = 0;
};

class MainTimeline : public player::MovieClip {
 public:
  MainTimeline();

  // Named instances of the main timeline, filled by the player when the
  // frame that places them is entered (empezarjuego on 300, the rest on 301).
  player::Ref<player::MovieClip> cierre4;
  player::Ref<player::MovieClip> cierre5;
  player::Ref<player::SimpleButton> boton_abrir;
  player::Ref<player::TextField> caja_abiertos;
  player::Ref<player::MovieClip> llave;
  player::Ref<player::TextField> caja_usadas;
  player::Ref<player::SimpleButton> boton_reiniciar;
  player::Ref<player::MovieClip> tapa;
  player::Ref<player::SimpleButton> boton_limar;
  player::Ref<player::SimpleButton> boton_der;
  player::Ref<player::SimpleButton> boton_recortar;
  player::Ref<player::SimpleButton> boton_otra;
  player::Ref<player::MovieClip> cortadora;
  player::Ref<player::SimpleButton> boton_izq;
  player::Ref<player::SimpleButton> empezarjuego;
  player::Ref<player::MovieClip> letrero;
  player::Ref<player::MovieClip> cierre1;
  player::Ref<player::MovieClip> cierre2;
  player::Ref<player::TextField> caja_intentos;
  player::Ref<player::MovieClip> cierre3;

  void loading(player::Event& event);
  void empezadorjuego(player::MouseEvent& event);

  player::Number abiertos = player::NaN;  // locks opened; the order's entry being built
  player::Value abiertostext;
  player::Number intentos = player::NaN;  // presses of ABRIR
  player::Value intentostext;
  player::Number usadas = player::NaN;  // keys used, the first one included
  player::Value usadastext;
  player::Ref<player::Array<player::Value>> matriz;  // only its length is read
  player::Number filas = player::NaN;                // locks in a game
  player::Ref<player::Array<LevelEntry>> shuffleArr;

  void mezclador();

  // The code of the lock on screen, pin by pin.
  player::Number clave1 = player::NaN;
  player::Number clave2 = player::NaN;
  player::Number clave3 = player::NaN;
  player::Number clave4 = player::NaN;
  player::Number clave5 = player::NaN;

  void crearnivel();
  void menulimar(player::MouseEvent& event);

  player::String boxName;  // prefix of the blade segments' names

  void pararrecortador(player::MouseEvent& event);

  player::Number posicion = player::NaN;  // segment under the cutter, 0 for none

  void moverderecha(player::MouseEvent& event);
  void moverizquierda(player::MouseEvent& event);
  void otrallave(player::MouseEvent& event);

  // 1 from a successful opening until the lid's last frame builds the next lock.
  player::Number controlapertura = player::NaN;

  void abriendo(player::MouseEvent& event);
  void reiniciador(player::MouseEvent& event);

 private:
  void frame1();
  void frame138();
  void frame300();
  void frame301();
};

}  // namespace vortamel_fla
