// Line plots as SVG, drawn from the figures absentia-cli wrote (its JSON):
// x and y axes with labels at round steps, one or more series of points,
// horizontal marks (a target, 1 − beta) with their names. Every text goes in
// with textContent. The same SVG is shown, saved as .svg, and drawn on a
// canvas for the .png.
'use strict';

const AbsentiaPlot = (() => {
  const SvgNs = 'http://www.w3.org/2000/svg';
  const Margin = { left: 64, right: 20, top: 34, bottom: 52 };

  function node(name, attributes, parent) {
    const element = document.createElementNS(SvgNs, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
    if (parent) parent.appendChild(element);
    return element;
  }

  function text(parent, x, y, content, attributes = {}) {
    const element = node('text', { x, y, ...attributes }, parent);
    element.textContent = content;
    return element;
  }

  // Steps of 1, 2 or 5 times a power of ten, about `count` of them over [from, to].
  function ticks(from, to, count, smallestStep = 0) {
    if (!(to > from)) return [from];
    const rough = Math.max((to - from) / count, smallestStep);
    const power = Math.pow(10, Math.floor(Math.log10(rough)));
    const step = [1, 2, 5, 10].map((m) => m * power).find((s) => s >= rough);
    const first = Math.ceil(from / step - 1e-9) * step;
    const values = [];
    for (let v = first; v <= to + step * 1e-9; v += step) values.push(Number(v.toPrecision(12)));
    return values;
  }

  // series: [{label, points: [[x, y], ...], dots}]; marks: [{y, label, colour, side}]
  // (the label at the right end of its line, above it, or at the left below it)
  function draw({ width: Width = 640, height: Height = 360, title, xLabel, yLabel, series, marks = [], yRange = [0, 1], wholeX = false }) {
    const xs = series.flatMap((s) => s.points.map((p) => p[0]));
    let xMin = Math.min(...xs), xMax = Math.max(...xs);
    if (xMin === xMax) { xMin -= 1; xMax += 1; }
    const [yMin, yMax] = yRange;
    const plotW = Width - Margin.left - Margin.right, plotH = Height - Margin.top - Margin.bottom;
    const px = (x) => Margin.left + ((x - xMin) / (xMax - xMin)) * plotW;
    const py = (y) => Margin.top + (1 - (y - yMin) / (yMax - yMin)) * plotH;

    const svg = node('svg', { xmlns: SvgNs, viewBox: `0 0 ${Width} ${Height}`, width: Width, height: Height,
                              role: 'img', 'font-family': 'sans-serif', 'font-size': 12 });
    svg.setAttribute('aria-label', title);
    node('title', {}, svg).textContent = title;
    node('rect', { x: 0, y: 0, width: Width, height: Height, fill: '#fff' }, svg);
    text(svg, Width / 2, 20, title, { 'text-anchor': 'middle', 'font-size': 14, 'font-weight': 'bold' });

    const grid = node('g', { stroke: '#ddd', 'stroke-width': 1 }, svg);
    const labels = node('g', { fill: '#222' }, svg);
    for (const x of ticks(xMin, xMax, Math.max(2, Math.floor(plotW / 70)), wholeX ? 1 : 0)) {
      node('line', { x1: px(x), x2: px(x), y1: Margin.top, y2: Margin.top + plotH }, grid);
      text(labels, px(x), Margin.top + plotH + 16, String(x), { 'text-anchor': 'middle' });
    }
    for (const y of ticks(yMin, yMax, 5)) {
      node('line', { x1: Margin.left, x2: Margin.left + plotW, y1: py(y), y2: py(y) }, grid);
      text(labels, Margin.left - 6, py(y) + 4, String(y), { 'text-anchor': 'end' });
    }
    node('rect', { x: Margin.left, y: Margin.top, width: plotW, height: plotH, fill: 'none', stroke: '#444' }, svg);
    text(labels, Margin.left + plotW / 2, Height - 12, xLabel, { 'text-anchor': 'middle' });
    text(labels, 16, Margin.top + plotH / 2, yLabel,
         { 'text-anchor': 'middle', transform: `rotate(-90 16 ${Margin.top + plotH / 2})` });

    for (const mark of marks) {
      if (!(mark.y >= yMin && mark.y <= yMax)) continue;
      node('line', { x1: Margin.left, x2: Margin.left + plotW, y1: py(mark.y), y2: py(mark.y),
                     stroke: mark.colour, 'stroke-dasharray': '6 4', 'stroke-width': 1.5 }, svg);
      const atLeft = mark.side === 'left';
      const below = atLeft || py(mark.y) - Margin.top < 16;  // no room above a line at the top
      text(svg, atLeft ? Margin.left + 4 : Margin.left + plotW - 4, py(mark.y) + (below ? 14 : -5), mark.label,
           { 'text-anchor': atLeft ? 'start' : 'end', fill: mark.colour });
    }

    const colours = ['#1f5fa8', '#c2410c', '#15803d'];
    series.forEach((s, i) => {
      const colour = colours[i % colours.length];
      const d = s.points.map((p, j) => `${j ? 'L' : 'M'}${px(p[0]).toFixed(2)},${py(p[1]).toFixed(2)}`).join('');
      node('path', { d, fill: 'none', stroke: colour, 'stroke-width': 2 }, svg);
      if (s.dots && s.points.length <= 400) {
        const dots = node('g', { fill: colour }, svg);
        for (const p of s.points) node('circle', { cx: px(p[0]).toFixed(2), cy: py(p[1]).toFixed(2), r: 2.5 }, dots);
      }
    });
    return svg;
  }

  function svgText(svg) {
    return '<?xml version="1.0" encoding="UTF-8"?>\n' + new XMLSerializer().serializeToString(svg);
  }

  // The SVG drawn on a canvas at twice its size, as a PNG blob.
  function pngBlob(svg) {
    const Width = Number(svg.getAttribute('width')), Height = Number(svg.getAttribute('height'));
    return new Promise((resolve, reject) => {
      const image = new Image();
      image.onload = () => {
        const canvas = document.createElement('canvas');
        canvas.width = Width * 2;
        canvas.height = Height * 2;
        const context = canvas.getContext('2d');
        context.scale(2, 2);
        context.drawImage(image, 0, 0, Width, Height);
        canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('no PNG'))), 'image/png');
      };
      image.onerror = () => reject(new Error('the plot could not be drawn'));
      image.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(svgText(svg));
    });
  }

  return { draw, svgText, pngBlob };
})();
