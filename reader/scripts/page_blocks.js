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
// A line too long for one block comes in pieces, each a block that is no box of its own: the pieces
// shown flow on in one run of text, as the line does. A piece keeps the rows it was first laid out in,
// whatever comes and goes before it: after a stand-in its text begins where it began then; after the
// piece before, shown again, that ends elsewhere (it had not been shown before it), it begins its rows
// on a row of its own, as it did.
(function () {
    'use strict';

    if (location.protocol !== 'zendrel:')
        return;
    const token = location.pathname.split('/').pop();
    // Blocks kept on either side of the ones in view, so a short scroll or a selection dragged on
    // finds its text there.
    const margin = 1;
    // Per block: its line count, the length of its shown text, whether it goes on with the line of the
    // block before, its height when it was last shown (0 while it never was), and for a piece of a long
    // line where its text began when it was first laid out, from the left of the text.
    const lines = [];
    const lengths = [];
    const joins = [];
    const heights = [];
    const startXs = [];
    // The page's pieces in order, each covering the blocks `first` to `end` - 1: a shown block's
    // element, or a stand-in (`standsIn`) for a run of blocks not shown.
    const pieces = [];
    const shown = new Map();
    const asked = new Set();
    let receiver = null;
    let lineHeight = 0;
    let halfLeading = 0; // between a row's top and the top of its text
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
        const style = getComputedStyle(font);
        lineHeight = parseFloat(style.lineHeight) || 20;
        const probe = document.createElement('span');
        probe.style.whiteSpace = 'nowrap';
        probe.textContent = 'the quick brown fox jumps over a lazy dog, '.repeat(4);
        font.appendChild(probe);
        const box = probe.getBoundingClientRect();
        characterWidth = box.width / probe.textContent.length || 8;
        halfLeading = Math.max((lineHeight - box.height) / 2, 0);
        font.removeChild(probe);
        const padding = parseFloat(style.paddingLeft) + parseFloat(style.paddingRight);
        textWidth = Math.max(font.clientWidth - padding || document.body.clientWidth, 1);
    }

    // The left of the text, in the view's coordinates.
    function textLeft() {
        const font = pieces[0].parentNode;
        return font.getBoundingClientRect().left + font.clientLeft + parseFloat(getComputedStyle(font).paddingLeft);
    }

    function joinsAt(index) {
        return joins[index] === true;
    }

    // Whether block `index` is a piece of a long line, whose text flows on with the blocks around it.
    function flowsAt(index) {
        return joinsAt(index) || joinsAt(index + 1);
    }

    function setFlow(block) {
        block.flows = flowsAt(block.first);
        const display = block.flows ? 'contents' : '';
        if (block.style.display !== display)
            block.style.display = display;
    }

    // The box of the first character of a piece of a long line that is drawn, or null.
    function firstDrawn(block) {
        const walker = document.createTreeWalker(block, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
            for (let at = 0; at < node.data.length && at < 16; at++) {
                const range = document.createRange();
                range.setStart(node, at);
                range.setEnd(node, at + 1);
                if (range.getClientRects().length)
                    return range.getBoundingClientRect();
            }
        }
        return null;
    }

    // Where a piece's rows begin and end, in the view's coordinates: a block's or stand-in's box, or the
    // rows a piece of a long line takes (the first perhaps shared with the piece before, the last with the
    // one after).
    function rowsTop(piece) {
        if (!piece.flows)
            return piece.getBoundingClientRect().top;
        const first = firstDrawn(piece);
        return first ? first.top - halfLeading : piece.getBoundingClientRect().top;
    }

    function rowsBottom(piece) {
        if (!piece.flows)
            return piece.getBoundingClientRect().bottom;
        const range = document.createRange();
        range.selectNodeContents(piece);
        return range.getBoundingClientRect().bottom + halfLeading;
    }

    // Where the text of a piece of a long line begins, from the left of the text.
    function startX(block) {
        const first = firstDrawn(block);
        return first ? first.left - textLeft() : 0;
    }

    // Makes a shown piece that goes on with the line of the block before begin where it was first laid out
    // (see the top of this script). Where that is is measured only once it must be kept: a piece first laid
    // out after a stand-in begins a row; one first laid out after the piece before begins where that ends,
    // measured before that piece goes (see empty()).
    function placeStart(block) {
        const index = block.first;
        if (!joinsAt(index))
            return;
        if (block.lead) {
            block.lead.remove();
            block.lead = null;
        }
        const afterPiece = shown.has(index - 1);
        const x = startXs[index];
        if (x === undefined) {
            if (!afterPiece)
                startXs[index] = 0;
            return;
        }
        if (afterPiece ? Math.abs(startX(block) - x) < 0.5 : x < 0.5)
            return;
        const lead = document.createElement('span');
        if (afterPiece)
            lead.appendChild(document.createElement('br'));
        if (x >= 0.5) {
            const indent = document.createElement('span');
            indent.style.display = 'inline-block';
            indent.style.width = x + 'px';
            lead.appendChild(indent);
        }
        block.prepend(lead);
        block.lead = lead;
    }

    // Where every piece begins is taken afresh, at another width.
    function placeStartsAfresh() {
        startXs.length = 0;
        shown.forEach(placeStart);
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

    // Adds the sizes the host wrote as "lines,length,joins,lines,length,joins,…"; returns how many blocks
    // they are.
    function addSizes(text) {
        const numbers = text ? text.split(',') : [];
        for (let i = 0; i + 2 < numbers.length; i += 3) {
            lines.push(Number(numbers[i]));
            lengths.push(Number(numbers[i + 1]));
            joins.push(numbers[i + 2] === '1');
            heights.push(0);
            pageHeight += fullHeight(lines.length - 1);
        }
        return Math.floor(numbers.length / 3);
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
            if (!piece.standsIn) {
                if (rowsBottom(piece) <= y)
                    continue;
                return piece.first;
            }
            const box = piece.getBoundingClientRect();
            if (box.bottom <= y)
                continue;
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
        let at = rowsTop(piece) + window.scrollY;
        for (let before = piece.first; before < index; before++)
            at += fullHeight(before) * scale;
        return at;
    }

    // Scrolled down to the end of the page; a page that fits the view is never scrolled.
    function atEnd() {
        const page = document.documentElement;
        return window.scrollY > 0 && window.scrollY + window.innerHeight >= page.scrollHeight - 1;
    }

    // The shown piece of a long line at the top of the view, if that is one.
    function pieceInView() {
        for (const piece of pieces) {
            if ((piece.standsIn ? piece.getBoundingClientRect().bottom : rowsBottom(piece)) > 0)
                return piece.flows ? piece : null;
        }
        return null;
    }

    // Runs `change` to the page's blocks; a view at the end before it is at the end after it, and a view
    // of the last lines the page ends in stays as far from the page's end. The engine keeps the text in
    // view where it is when blocks before it come and go, but not text that flows on through the pieces of
    // a long line: a piece at the top of the view is kept in its place here.
    function keepingEnd(change) {
        const page = document.documentElement;
        const wasAtEnd = atEnd();
        const inEndPiece = endPiece !== null && endPiece.getBoundingClientRect().top <= 0;
        const fromEnd = page.scrollHeight - window.scrollY;
        const piece = wasAtEnd || inEndPiece ? null : pieceInView();
        const pieceTop = piece ? rowsTop(piece) : 0;
        change();
        if (wasAtEnd) {
            window.scrollTo(window.scrollX, page.scrollHeight);
        } else if (inEndPiece) {
            window.scrollTo(window.scrollX, page.scrollHeight - fromEnd);
        } else if (piece && piece.isConnected) {
            const moved = rowsTop(piece) - pieceTop;
            if (Math.abs(moved) >= 0.5)
                window.scrollBy(0, moved);
        }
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
        setFlow(block);
        const replacement = [block];
        if (standIn.first < index)
            replacement.unshift(newStandIn(standIn.first, index));
        if (index + 1 < standIn.end)
            replacement.push(newStandIn(index + 1, standIn.end));
        standIn.replaceWith(...replacement);
        pieces.splice(at, 1, ...replacement);
        shown.set(index, block);
        placeStart(block);
        if (shown.has(index + 1))
            placeStart(shown.get(index + 1));
        return block;
    }

    // Gives a shown block back to a stand-in, joined with the stand-ins on either side. A piece of a long
    // line stands in for the rows down to the next piece's, which it may share with it.
    function empty(block) {
        let from = pieces.indexOf(block);
        const next = pieces[from + 1];
        heights[block.first] = !block.flows ? block.getBoundingClientRect().height
                               : next ? rowsTop(next) - rowsTop(block)
                                      : rowsBottom(block) - rowsTop(block);
        const following = shown.get(block.first + 1);
        if (following && joinsAt(following.first) && startXs[following.first] === undefined)
            startXs[following.first] = startX(following);
        shown.delete(block.first);
        let to = from + 1;
        if (from > 0 && pieces[from - 1].standsIn)
            from--;
        if (to < pieces.length && pieces[to].standsIn)
            to++;
        const standIn = newStandIn(pieces[from].first, pieces[to - 1].end);
        pieces[from].before(standIn);
        for (const piece of pieces.splice(from, to - from, standIn))
            piece.remove();
        if (shown.has(block.first + 1))
            placeStart(shown.get(block.first + 1));
    }

    function update() {
        updateQueued = false;
        if (!pieces.length)
            return;
        const first = Math.max(firstBelow(0) - margin, 0);
        const last = Math.min(firstBelow(window.innerHeight) + margin, lines.length - 1);
        keepingEnd(function () {
            // In order, so that each piece of a long line given back stands in for its own rows.
            const blocks = Array.from(shown).sort(function (a, b) { return a[0] - b[0]; });
            for (const [index, block] of blocks) {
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
        joins.length = first;
        heights.length = first;
        startXs.length = Math.min(startXs.length, first);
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
                // The block before the new ones may now be a piece of a line that goes on in them.
                if (shown.has(first - 1))
                    setFlow(shown.get(first - 1));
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
                joins.push(piece.dataset.joins !== undefined);
                heights.push(0);
                shown.set(first, piece);
            }
            pieces.push(cover(piece, first, lines.length));
        }
        if (!pieces.length)
            return;
        measure();
        shown.forEach(setFlow);
        placeStartsAfresh();
        standInAll();
        window.addEventListener('scroll', queueUpdate, { passive: true });
        window.addEventListener('resize', function () {
            // Heights taken at another width no longer hold.
            keepingEnd(function () {
                measure();
                placeStartsAfresh();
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
