// The fetched blocks of a long reader page. The host writes the first blocks into the page and an
// empty placeholder for each later one; this script fetches the blocks that come into view over the
// page channel and empties those far out of view again, so the document stays small whatever the
// length of the text. A placeholder stands in at the height its block had when shown, or at an
// estimate from its line count and length before it ever was. The engine lays out no page taller than
// some 33 million pixels, which a lesson of a million lines passes: on such a page every placeholder
// stands in at a share of its height, so that the whole lesson fits and its end can be scrolled to.
(function () {
    'use strict';

    if (location.protocol !== 'zendrel:')
        return;
    const token = location.pathname.split('/').pop();
    // Blocks kept on either side of the ones in view, so a short scroll or a selection dragged on
    // finds its text there.
    const margin = 1;
    let blocks = [];
    const shown = new Set();
    const asked = new Set();
    let receiver = null;
    let lineHeight = 0;
    let characterWidth = 0;
    let textWidth = 1;
    let scale = 1;
    let pageHeight = 0; // about what the blocks would take at their full heights
    let updateQueued = false;
    // Well under the engine's greatest layout height, leaving room for the blocks shown at full height.
    const tallestPage = 25000000;

    function measure() {
        const font = blocks[0].parentNode;
        lineHeight = parseFloat(getComputedStyle(font).lineHeight) || 20;
        const probe = document.createElement('span');
        probe.style.whiteSpace = 'nowrap';
        probe.textContent = 'the quick brown fox jumps over a lazy dog, '.repeat(4);
        font.appendChild(probe);
        characterWidth = probe.getBoundingClientRect().width / probe.textContent.length || 8;
        font.removeChild(probe);
        // Read once: a width read per placeholder would lay the page out again for each of them.
        textWidth = Math.max(blocks[0].clientWidth || document.body.clientWidth, 1);
    }

    // Each line takes a row, and its length wraps it onto about half a row more than a full share.
    function estimatedHeight(block) {
        const lines = Number(block.dataset.lines) || 1;
        const rows = Math.max(lines, Math.round(lines / 2 + Number(block.dataset.shown) * characterWidth / textWidth));
        return rows * lineHeight;
    }

    function standIn(block) {
        block.style.height = fullHeight(block) * scale + 'px';
    }

    function fullHeight(block) {
        return block.dataset.height ? Number(block.dataset.height) : estimatedHeight(block);
    }

    function sumOfHeights(some) {
        return some.reduce(function (total, block) { return total + fullHeight(block); }, 0);
    }

    // The share of their heights the placeholders stand in at, for a page whose blocks are about
    // `total` pixels high in all.
    function scaleFor(total) {
        return Math.min(1, tallestPage / Math.max(total, 1));
    }

    // Sets every placeholder's height again after the share or the estimates changed.
    function standInAll() {
        pageHeight = sumOfHeights(blocks);
        scale = scaleFor(pageHeight);
        blocks.forEach(function (block, index) {
            if (!shown.has(index))
                standIn(block);
        });
    }

    function firstBelow(y) {
        let low = 0;
        let high = blocks.length;
        while (low < high) {
            const middle = (low + high) >> 1;
            if (blocks[middle].getBoundingClientRect().bottom <= y)
                low = middle + 1;
            else
                high = middle;
        }
        return low;
    }

    function holdsSelection(block) {
        const selection = window.getSelection();
        return selection.rangeCount > 0 && !selection.isCollapsed &&
            selection.getRangeAt(0).intersectsNode(block);
    }

    function show(index, html) {
        const block = blocks[index];
        asked.delete(index);
        if (shown.has(index))
            return block;
        block.innerHTML = html;
        block.style.height = '';
        delete block.dataset.height;
        shown.add(index);
        return block;
    }

    function empty(index) {
        const block = blocks[index];
        block.dataset.height = block.getBoundingClientRect().height;
        block.textContent = '';
        shown.delete(index);
        standIn(block);
    }

    function update() {
        updateQueued = false;
        if (!blocks.length)
            return;
        const first = Math.max(firstBelow(0) - margin, 0);
        const last = Math.min(firstBelow(window.innerHeight) + margin, blocks.length - 1);
        for (const index of Array.from(shown)) {
            if ((index < first || index > last) && !holdsSelection(blocks[index]))
                empty(index);
        }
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
            wanted.forEach(function (index, i) {
                if (typeof htmls[i] === 'string')
                    show(index, htmls[i]);
                else
                    asked.delete(index);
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

    // The host's find brings a block into view with its text, without a round trip.
    // The placeholders of the blocks the host read after it wrote the page's first ones.
    function append(placeholders) {
        const last = blocks[blocks.length - 1];
        last.insertAdjacentHTML('afterend', placeholders);
        const added = Array.from(document.querySelectorAll('div[data-block]')).slice(blocks.length);
        blocks = blocks.concat(added);
        pageHeight += sumOfHeights(added);
        if (scaleFor(pageHeight) !== scale)
            standInAll();
        else
            added.forEach(standIn);
        queueUpdate();
    }

    window.zendrelPageBlocks = {
        show: function (index, html) {
            return index >= 0 && index < blocks.length ? show(index, html) : null;
        },
        append: function (placeholders) {
            if (blocks.length)
                append(placeholders);
        }
    };

    document.addEventListener('DOMContentLoaded', function () {
        blocks = Array.from(document.querySelectorAll('div[data-block]'));
        if (!blocks.length)
            return;
        measure();
        blocks.forEach(function (block, index) {
            if (block.firstChild)
                shown.add(index);
        });
        standInAll();
        window.addEventListener('scroll', queueUpdate, { passive: true });
        window.addEventListener('resize', function () {
            // Heights taken at another width no longer hold.
            measure();
            blocks.forEach(function (block, index) {
                if (!shown.has(index))
                    delete block.dataset.height;
            });
            standInAll();
            queueUpdate();
        });
        document.addEventListener('selectionchange', queueUpdate);
    });

    document.addEventListener('zendrelchannel', function (event) {
        receiver = event.detail;
        queueUpdate();
    });
})();
