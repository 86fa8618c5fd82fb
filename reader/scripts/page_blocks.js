// The fetched blocks of a long reader page. The host writes the first blocks into the page and the
// sizes of the later ones; the page holds only the blocks in view and a few around them, and one
// stand-in for each run of blocks between those. This script fetches the blocks that come into view
// over the page channel and gives those far out of view back to a stand-in, so the document stays a
// handful of elements whatever the length of the text: the engine's memory for an element is some
// kilobytes, and a lesson of millions of short lines has tens of thousands of blocks.
// A block stands in at the height it had when shown, or at an estimate from its line count and length
// before it ever was. The engine lays out no page taller than some 33 million pixels, which a lesson of
// a million lines passes: on such a page every block stands in at a share of its height, so that the
// whole lesson fits and its end can be scrolled to.
// A block shown is seldom exactly as high as it stood in, so the page's height changes as blocks come
// and go. A view at the end of the page (End, or the scroll bar's thumb pulled down) is kept at its
// end through every such change, so that it shows the last line and not a place some blocks short.
(function () {
    'use strict';

    if (location.protocol !== 'zendrel:')
        return;
    const token = location.pathname.split('/').pop();
    // Blocks kept on either side of the ones in view, so a short scroll or a selection dragged on
    // finds its text there.
    const margin = 1;
    // Per block: its line count, the length of its shown text, and its height when it was last shown
    // (0 while it never was).
    const lines = [];
    const lengths = [];
    const heights = [];
    // The page's pieces in order, each covering the blocks `first` to `end` - 1: a shown block's
    // element, or a stand-in (`standsIn`) for a run of blocks not shown.
    const pieces = [];
    const shown = new Map();
    const asked = new Set();
    let receiver = null;
    let lineHeight = 0;
    let characterWidth = 0;
    let textWidth = 1;
    let scale = 1;
    let pageHeight = 0; // about what the blocks would take at their full heights
    let updateQueued = false;
    // The document's last lines, while the page waits for the rest of it.
    let endPiece = null;
    // Well under the engine's greatest layout height, leaving room for the blocks shown at full height.
    const tallestPage = 25000000;

    function measure() {
        const font = pieces[0].parentNode;
        lineHeight = parseFloat(getComputedStyle(font).lineHeight) || 20;
        const probe = document.createElement('span');
        probe.style.whiteSpace = 'nowrap';
        probe.textContent = 'the quick brown fox jumps over a lazy dog, '.repeat(4);
        font.appendChild(probe);
        characterWidth = probe.getBoundingClientRect().width / probe.textContent.length || 8;
        font.removeChild(probe);
        textWidth = Math.max(pieces[0].clientWidth || document.body.clientWidth, 1);
    }

    // Each line takes a row, and its length wraps it onto about half a row more than a full share.
    function estimate(count, length) {
        const rows = Math.max(count, Math.round(count / 2 + length * characterWidth / textWidth));
        return rows * lineHeight;
    }

    function estimatedHeight(index) {
        return estimate(lines[index] || 1, lengths[index]);
    }

    // The guessed height of the lines not read yet, which a stand-in before the last lines holds.
    function restHeight(standIn) {
        return standIn.rest ? estimate(standIn.rest[0], standIn.rest[1]) : 0;
    }

    function fullHeight(index) {
        return heights[index] || estimatedHeight(index);
    }

    // Adds the sizes the host wrote as "lines,length,lines,length,…"; returns how many blocks they are.
    function addSizes(text) {
        const numbers = text ? text.split(',') : [];
        for (let i = 0; i + 1 < numbers.length; i += 2) {
            lines.push(Number(numbers[i]));
            lengths.push(Number(numbers[i + 1]));
            heights.push(0);
            pageHeight += fullHeight(lines.length - 1);
        }
        return numbers.length >> 1;
    }

    function cover(piece, first, end) {
        piece.first = first;
        piece.end = end;
        return piece;
    }

    function sizeStandIn(standIn) {
        let height = restHeight(standIn);
        for (let index = standIn.first; index < standIn.end; index++)
            height += fullHeight(index);
        standIn.style.height = height * scale + 'px';
    }

    function newStandIn(first, end) {
        const standIn = cover(document.createElement('div'), first, end);
        standIn.standsIn = true;
        sizeStandIn(standIn);
        return standIn;
    }

    // The share of their heights the blocks stand in at, for a page whose blocks are about `total`
    // pixels high in all.
    function scaleFor(total) {
        return Math.min(1, tallestPage / Math.max(total, 1));
    }

    // Sets every stand-in's height again after the share or the estimates changed.
    function standInAll() {
        pageHeight = 0;
        for (let index = 0; index < lines.length; index++)
            pageHeight += fullHeight(index);
        pieces.forEach(function (piece) { pageHeight += restHeight(piece); });
        scale = scaleFor(pageHeight);
        pieces.forEach(function (piece) {
            if (piece.standsIn)
                sizeStandIn(piece);
        });
    }

    function pieceOf(index) {
        return pieces.findIndex(function (piece) { return piece.first <= index && index < piece.end; });
    }

    // The first block whose bottom is below `y`, in the view's coordinates.
    function firstBelow(y) {
        for (const piece of pieces) {
            const box = piece.getBoundingClientRect();
            if (box.bottom <= y)
                continue;
            if (!piece.standsIn)
                return piece.first;
            let bottom = box.top;
            for (let index = piece.first; index < piece.end; index++) {
                bottom += fullHeight(index) * scale;
                if (bottom > y)
                    return index;
            }
            return piece.end - 1;
        }
        return lines.length;
    }

    // Where block `index` begins, in the page's coordinates.
    function top(index) {
        const piece = pieces[pieceOf(index)];
        let at = piece.getBoundingClientRect().top + window.scrollY;
        for (let before = piece.first; before < index; before++)
            at += fullHeight(before) * scale;
        return at;
    }

    // Scrolled down to the end of the page; a page that fits the view is never scrolled.
    function atEnd() {
        const page = document.documentElement;
        return window.scrollY > 0 && window.scrollY + window.innerHeight >= page.scrollHeight - 1;
    }

    // Runs `change` to the page's blocks; a view at the end before it is at the end after it, and a view
    // of the last lines the page ends in stays as far from the page's end.
    function keepingEnd(change) {
        const page = document.documentElement;
        const wasAtEnd = atEnd();
        const inEndPiece = endPiece !== null && endPiece.getBoundingClientRect().top <= 0;
        const fromEnd = page.scrollHeight - window.scrollY;
        change();
        if (wasAtEnd)
            window.scrollTo(window.scrollX, page.scrollHeight);
        else if (inEndPiece)
            window.scrollTo(window.scrollX, page.scrollHeight - fromEnd);
    }

    function holdsSelection(block) {
        const selection = window.getSelection();
        return selection.rangeCount > 0 && !selection.isCollapsed &&
            selection.getRangeAt(0).intersectsNode(block);
    }

    // Puts block `index` in the page with its HTML, in place of its share of a stand-in.
    function show(index, html) {
        asked.delete(index);
        if (shown.has(index))
            return shown.get(index);
        const at = pieceOf(index);
        const standIn = pieces[at];
        const block = cover(document.createElement('div'), index, index + 1);
        block.dataset.block = index;
        block.innerHTML = html;
        const replacement = [block];
        if (standIn.first < index)
            replacement.unshift(newStandIn(standIn.first, index));
        if (index + 1 < standIn.end)
            replacement.push(newStandIn(index + 1, standIn.end));
        standIn.replaceWith(...replacement);
        pieces.splice(at, 1, ...replacement);
        shown.set(index, block);
        return block;
    }

    // Gives a shown block back to a stand-in, joined with the stand-ins on either side.
    function empty(block) {
        heights[block.first] = block.getBoundingClientRect().height;
        shown.delete(block.first);
        let from = pieces.indexOf(block);
        let to = from + 1;
        if (from > 0 && pieces[from - 1].standsIn)
            from--;
        if (to < pieces.length && pieces[to].standsIn)
            to++;
        const standIn = newStandIn(pieces[from].first, pieces[to - 1].end);
        pieces[from].before(standIn);
        for (const piece of pieces.splice(from, to - from, standIn))
            piece.remove();
    }

    function update() {
        updateQueued = false;
        if (!pieces.length)
            return;
        const first = Math.max(firstBelow(0) - margin, 0);
        const last = Math.min(firstBelow(window.innerHeight) + margin, lines.length - 1);
        keepingEnd(function () {
            for (const [index, block] of Array.from(shown)) {
                if ((index < first || index > last) && !holdsSelection(block))
                    empty(block);
            }
        });
        if (!receiver)
            return;
        const wanted = [];
        for (let index = first; index <= last; index++) {
            if (!shown.has(index) && !asked.has(index)) {
                wanted.push(index);
                asked.add(index);
            }
        }
        if (!wanted.length)
            return;
        receiver.pageBlocks(token, wanted, function (htmls) {
            keepingEnd(function () {
                wanted.forEach(function (index, i) {
                    if (typeof htmls[i] === 'string')
                        show(index, htmls[i]);
                    else
                        asked.delete(index);
                });
            });
            queueUpdate();
        });
    }

    function queueUpdate() {
        if (!updateQueued) {
            updateQueued = true;
            requestAnimationFrame(update);
        }
    }

    // The sizes of the blocks the host read after it wrote the page's first ones.
    function append(sizes) {
        const first = lines.length;
        if (!addSizes(sizes))
            return;
        const last = pieces[pieces.length - 1];
        if (last.standsIn) {
            last.end = lines.length;
        } else {
            pieces.push(newStandIn(first, lines.length));
            last.after(pieces[pieces.length - 1]);
        }
        if (scaleFor(pageHeight) !== scale)
            standInAll();
        else
            sizeStandIn(pieces[pieces.length - 1]);
        queueUpdate();
    }

    // Forgets the blocks from `first` on, which the host is about to give again: their elements give
    // way to one stand-in of no block, at their place.
    function dropFrom(first) {
        if (first >= lines.length)
            return;
        for (const index of Array.from(shown.keys())) {
            if (index >= first)
                shown.delete(index);
        }
        for (const index of Array.from(asked)) {
            if (index >= first)
                asked.delete(index);
        }
        lines.length = first;
        lengths.length = first;
        heights.length = first;
        let at = pieces.findIndex(function (piece) { return piece.end > first; });
        if (pieces[at].first < first) {
            pieces[at].end = first;
            at++;
        }
        const standIn = newStandIn(first, first);
        if (at < pieces.length)
            pieces[at].before(standIn);
        else
            pieces[pieces.length - 1].after(standIn);
        for (const piece of pieces.splice(at, pieces.length - at, standIn))
            piece.remove();
    }

    window.zendrelPageBlocks = {
        // The host's find brings a block into view with its text, without a round trip.
        show: function (index, html) {
            return index >= 0 && index < lines.length ? show(index, html) : null;
        },
        // The sizes of the blocks from `first` on, which replace any the page had from there;
        // `shownBlocks` holds blocks to show at once, each as [index, html]: one the page showed in part,
        // and the last blocks for a page that ends in the last lines.
        append: function (sizes, shownBlocks, first) {
            if (!pieces.length)
                return;
            keepingEnd(function () {
                if (endPiece) {
                    endPiece.remove();
                    endPiece = null;
                    pieces.forEach(function (piece) { piece.rest = null; });
                }
                dropFrom(first);
                append(sizes);
                standInAll();
                (shownBlocks || []).forEach(function (block) { show(block[0], block[1]); });
            });
        },
        count: function () {
            return lines.length;
        },
        top: function (index) {
            return index >= 0 && index < lines.length ? top(index) : null;
        }
    };

    // The page as written: the frames of its first blocks, then a stand-in with the sizes of the rest.
    document.addEventListener('DOMContentLoaded', function () {
        for (const piece of document.querySelectorAll('div[data-block], div[data-sizes], div[data-end]')) {
            const first = lines.length;
            if (piece.dataset.end !== undefined) {
                endPiece = piece;
                continue;
            }
            if (piece.dataset.sizes !== undefined) {
                piece.standsIn = true;
                addSizes(piece.dataset.sizes);
                if (piece.dataset.rest)
                    piece.rest = piece.dataset.rest.split(',').map(Number);
            } else {
                lines.push(Number(piece.dataset.lines));
                lengths.push(Number(piece.dataset.shown));
                heights.push(0);
                shown.set(first, piece);
            }
            pieces.push(cover(piece, first, lines.length));
        }
        if (!pieces.length)
            return;
        measure();
        standInAll();
        window.addEventListener('scroll', queueUpdate, { passive: true });
        window.addEventListener('resize', function () {
            // Heights taken at another width no longer hold.
            keepingEnd(function () {
                measure();
                for (let index = 0; index < lines.length; index++) {
                    if (!shown.has(index))
                        heights[index] = 0;
                }
                standInAll();
            });
            queueUpdate();
        });
        document.addEventListener('selectionchange', queueUpdate);
    });

    document.addEventListener('zendrelchannel', function (event) {
        receiver = event.detail;
        queueUpdate();
    });
})();
