// What a screenshot of the page must show, judged as a player would from samples of its pixels:
// a world drawn (not the black of an empty buffer), the sky and the green play button of the
// menu, the wall's coloured bricks where the game says the wall is, the catapult's wood and the
// light track in front of it. Places are in page points; the picture may be at any density.
"use strict";
const assert = require("assert/strict");

function inPoints(png, pixelsPerPoint) {
  const width = png.width / pixelsPerPoint, height = png.height / pixelsPerPoint;
  const at = (x, y) => png.at(Math.min(png.width - 1, Math.max(0, Math.round(x * pixelsPerPoint))),
                              Math.min(png.height - 1, Math.max(0, Math.round(y * pixelsPerPoint))));
  return {width, height, at};
}

// The share of a grid of samples over the box that pass `test`.
function share(picture, box, test, columns = 40, rows = 24) {
  let hits = 0;
  for (let j = 0; j < rows; ++j)
    for (let i = 0; i < columns; ++i) hits += test(picture.at(box.x + ((i + 0.5) * box.w) / columns, box.y + ((j + 0.5) * box.h) / rows));
  return hits / (columns * rows);
}
const whole = (p) => ({x: 0, y: 0, w: p.width, h: p.height});
const max = (c) => Math.max(c.r, c.g, c.b), min = (c) => Math.min(c.r, c.g, c.b);
const black = (c) => max(c) < 0.1;
const sky = (c) => c.b > 0.6 && c.b > c.r + 0.08;
const coloured = (c) => max(c) - min(c) > 0.15 && max(c) > 0.25;
const wood = (c) => c.r > c.g && c.g > c.b && c.r - c.b > 0.15 && c.r > 0.3;
const track = (c) => min(c) > 0.7 && max(c) - min(c) < 0.1;

function assertWorld(picture, what) {
  const dark = share(picture, whole(picture), black);
  assert.ok(dark < 0.05, `${what}: ${(dark * 100).toFixed(0)}% of the picture is black`);
  const colours = new Set();
  for (let y = 0; y < picture.height; y += picture.height / 30)
    for (let x = 0; x < picture.width; x += picture.width / 50) {
      const c = picture.at(x, y);
      colours.add(`${Math.round(c.r * 12)},${Math.round(c.g * 12)},${Math.round(c.b * 12)}`);
    }
  assert.ok(colours.size > 12, `${what}: the picture has only ${colours.size} colours`);
}

function assertMenu(picture, play, what) {
  // The upper third is mostly sky, around the buttons, the title and a banner there may be.
  const top = {x: 0, y: 0, w: picture.width, h: picture.height * 0.33};
  const skyShare = share(picture, top, sky);
  assert.ok(skyShare > 0.5, `${what}: the sky in the upper third (${(skyShare * 100).toFixed(0)}%)`);
  // Around the white arrow on it.
  const button = {x: play.x - 40, y: play.y - 14, w: 80, h: 28};
  const green = share(picture, button, (c) => c.g > c.r + 0.15 && c.g > c.b + 0.1, 16, 7);
  assert.ok(green > 0.4, `${what}: the green play button where it is tapped (${(green * 100).toFixed(0)}%)`);
}

function assertWall(picture, box, what) {
  const inside = {x: box.x + box.w * 0.1, y: box.y + box.h * 0.1, w: box.w * 0.8, h: box.h * 0.8};
  const bricks = share(picture, inside, coloured, 20, 8);
  assert.ok(bricks > 0.5, `${what}: the wall's bricks in colour where the wall is (${(bricks * 100).toFixed(0)}%)`);
}

function assertCatapult(picture, what) {
  const front = {x: picture.width * 0.3, y: picture.height * 0.7, w: picture.width * 0.4, h: picture.height * 0.28};
  const wooden = share(picture, front, wood);
  assert.ok(wooden > 0.05, `${what}: the catapult's wood in front (${(wooden * 100).toFixed(0)}%)`);
  const road = share(picture, {x: 0, y: picture.height * 0.5, w: picture.width, h: picture.height * 0.5}, track);
  assert.ok(road > 0.1, `${what}: the light track below the wall (${(road * 100).toFixed(0)}%)`);
}

module.exports = {inPoints, assertWorld, assertMenu, assertWall, assertCatapult};
