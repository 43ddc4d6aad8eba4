// The component tree of the component selection pages. The page defines
// `updateComponentsByDefault`, `updateComponentsMode` and `products` (product id to
// { name, uninstall, components }); this script draws the tree into
// "products-container" and keeps the hidden fields the form posts: "product_list",
// product id + "_components", and product id + "_" + component id with the state
// "install", "remove" or "leave".
//
// Names and ids come from the catalogue: they only ever become text nodes and DOM
// properties, never markup, so no catalogue can add markup or script to the page.
var Om = window.Om || {};
window.Om = Om;
Om._products = [];

// The catalogue texts, which the page holds as text in a hidden list.
Om.text = function(key) {
  if (!Om._texts) {
    Om._texts = {};
    $$('#om-texts span').each(function(span) { Om._texts[span.readAttribute('data-key')] = span.textContent; });
  }
  return Om._texts[key] !== undefined ? Om._texts[key] : key;
};

Om.textElement = function(tag, className, text) {
  var element = new Element(tag, className ? { 'class': className } : {});
  element.appendChild(document.createTextNode(text));
  return element;
};

// Puts a text into an element in place of what it held.
Om.setText = function(element, text) {
  element.update('');
  element.appendChild(document.createTextNode(text));
};

// What every item of the tree has: its product, its parent, its entry and its state.
Om.ComponentBase = Class.create({
  initialize: function(product, parent, config) {
    this.product = product;
    this.parent = parent;
    this.config = config;
    this.markedFor = 'leave';
    this.setUp();
    this.element = this.buildElement();
    if (this.takeInitialState) this.takeInitialState();
  },
  setUp: function() {},
  buildElement: function() {
    var item = new Element('li', { 'class': 'component-item' });
    this.row = new Element('div', { 'class': 'component-row' });
    item.insert(this.row);
    if (this.buildExpand) this.buildExpand();
    if (this.buildCheckbox) this.buildCheckbox();
    if (this.buildRadio) this.buildRadio();
    this.nameElement = Om.textElement('span', 'component-name', this.config.name);
    this.row.insert(this.nameElement);
    if (this.buildStatusIcon) this.buildStatusIcon();
    if (this.buildDropdown) this.buildDropdown();
    if (this.buildHint) this.buildHint();
    if (this.buildList) this.buildList(item);
    return item;
  },
  setState: function(state) {
    this.markedFor = state;
    this.stateHook();
    this.updateAppearance();
  },
  stateHook: function() {},
  install: function() { this.setState('install'); },
  remove: function() { this.setState('remove'); },
  leaveInstalled: function() { this.setState('leave'); },
  leaveNotInstalled: function() { this.setState('leave'); },
  isInstalled: function() { return this.config.installed === true; },
  isSelected: function() {
    return this.markedFor == 'install' || (!updateComponentsMode && this.isInstalled() && this.markedFor == 'leave');
  },
  hasChanges: function() { return this.markedFor != 'leave'; },
  show: function() { this.element.show(); },
  hide: function() { this.element.hide(); },
  // The parent first: a group's hint and box follow its members.
  updateAppearance: function() {
    if (!this.product.appearanceOn) return;
    if (this.parent && this.parent !== this.product) this.parent.updateAppearance();
    if (this.refreshHint) this.refreshHint();
    if (this.refreshDropdown) this.refreshDropdown();
    if (this.refreshCheckbox) this.refreshCheckbox();
    if (this.refreshExpand) this.refreshExpand();
  },
  getHtmlElement: function() { return this.element; }
});

Om.Mixin = {};

// A regular component: its hidden state field, registered with its product.
Om.Mixin.Regular = {
  takeInitialState: function() {
    var c = this.config;
    if (c.markedForInstall && (updateComponentsByDefault || !c.installed)) this.markedFor = 'install';
    else if (c.markedForRemove) this.markedFor = 'remove';
    else this.markedFor = 'leave';
    this.field = new Element('input', { type: 'hidden', name: this.product.id + '_' + c.id });
    this.field.value = this.markedFor;
    this.element.insert(this.field);
    this.product.registerComponent(this);
  },
  stateHook: function() { this.field.value = this.markedFor; },
  remove: function() {
    if (!this.config.uninstallSupport) return;
    if (!this.isInstalled()) { this.leaveNotInstalled(); return; }
    this.setState('remove');
  },
  selectedCount: function() { return this.isSelected() ? 1 : 0; },
  totalCount: function() { return 1; }
};

Om.Mixin.Hint = {
  buildHint: function() {
    this.hintElement = new Element('span', { 'class': 'component-hint' });
    this.row.insert(this.hintElement);
  },
  refreshHint: function() {
    var text = '', className = 'component-hint';
    if (this.members) {
      var total = this.totalCount();
      if (total > 0) text = new Template(Om.text('web_components_group_hint_selected'))
          .evaluate({ selected: this.selectedCount(), total: total });
    } else if (!this.isInstalled() && this.markedFor == 'install') {
      text = '(' + Om.text('web_components_to_be_installed') + ')';
      className += ' to-be-installed';
    } else if (this.isInstalled() && this.markedFor == 'remove') {
      text = '(' + Om.text('web_components_to_be_removed') + ')';
      className += ' to-be-deleted';
    }
    this.hintElement.className = className;
    Om.setText(this.hintElement, text);
  }
};

Om.Mixin.StatusIcon = {
  buildStatusIcon: function() {
    var classes = { install: 'not-installed', upgrade: 'updates_available', update: 'updates_available',
                    up2date: 'installed', error: 'disabled' };
    var icon = classes[this.config.action];
    if (icon) this.nameElement.addClassName(icon);
  }
};

Om.Mixin.Checkbox = {
  buildCheckbox: function() {
    this.checkbox = new Element('input', { type: 'checkbox', 'class': 'chbox' });
    this.checkbox.checked = this.config.markedForInstall === true;
    if (this.config.required || (!updateComponentsMode && this.isInstalled())) this.checkbox.disabled = true;
    this.checkbox.observe('click', function() {
      if (this.checkbox.checked) this.install(); else this.leaveNotInstalled();
    }.bind(this));
    this.row.insert(this.checkbox);
  },
  refreshCheckbox: function() { this.checkbox.checked = this.markedFor == 'install'; }
};

Om.Mixin.GroupCheckbox = {
  buildCheckbox: function() {
    this.checkbox = new Element('input', { type: 'checkbox', 'class': 'chbox' });
    this.checkbox.observe('click', function() {
      if (this.checkbox.checked) this.install(); else this.leave();
    }.bind(this));
    this.row.insert(this.checkbox);
  },
  refreshCheckbox: function() {
    if (this.selectSubcomponent) this.checkbox.checked = !!(this.selected && this.selected.isSelected());
    else this.checkbox.checked = this.totalCount() > 0 && this.selectedCount() >= this.totalCount();
  }
};

Om.Mixin.Radio = {
  buildRadio: function() {
    this.radio = new Element('input', { type: 'radio', 'class': 'radio', name: this.product.id + '_' + this.parent.config.id,
                                        id: this.product.id + '_' + this.config.id });
    this.radio.value = this.config.id;
    this.radio.checked = this.config.markedForInstall === true || this.config.installed === true;
    this.radio.observe('click', function() { this.parent.selectSubcomponent(this); }.bind(this));
    this.row.insert(this.radio);
  },
  refreshCheckbox: function() { this.radio.checked = this.parent.selected === this && this.isSelected(); },
  hide: function() { if (this.radio.checked) this.parent.hide(); else this.element.hide(); },
  show: function() { this.element.show(); this.parent.show(); }
};

// The drop-down menu: one action of each pair is offered, the one that undoes the
// current state.
Om.Mixin.Dropdown = {
  buildDropdown: function() {
    this.dropdown = new Element('div', { 'class': 'dropdown-box' });
    var heading = new Element('div', { 'class': 'dropdown-heading' });
    this.dropdownState = new Element('span', { 'class': 'component-state' });
    heading.insert(this.dropdownState);
    // Named in words beside its mark, so that the menu is found without trying each mark.
    var word = Om.text('web_components_actions');
    heading.insert(Om.textElement('span', 'dropdown-label', word));
    var content = new Element('div', { 'class': 'dropdown-content' });
    var list = new Element('ul', { 'class': 'dropdown-list' });
    content.insert(list);
    this.dropdown.insert(heading).insert(content);
    this.actions = {};
    this.dropdownActions().each(function(action) {
      var item = Om.textElement('li', 'dropdown-item' + (action.disabled ? ' disabled' : ''), Om.text(action.key));
      item.observe('click', function(event) {
        event.stop();
        this.dropdown.removeClassName('dropdown-box-expanded');
        if (action.run) action.run.call(this);
      }.bind(this));
      list.insert(item);
      this.actions[action.name] = item;
    }, this);
    if (this.config.required) {
      this.dropdown.addClassName('inactive');
    } else {
      this.dropdown.observe('click', function() { this.dropdown.toggleClassName('dropdown-box-expanded'); }.bind(this));
      this.dropdown.observe('mouseleave', function() { this.dropdown.removeClassName('dropdown-box-expanded'); }.bind(this));
    }
    this.row.insert(this.dropdown);
  },
  showActions: function(state, shown) {
    this.dropdownState.className = 'component-state ' + state;
    for (var name in this.actions) {
      if (this.actions.hasOwnProperty(name)) this.actions[name][shown.indexOf(name) >= 0 ? 'show' : 'hide']();
    }
  },
  // The pair of a single component (or a radio group's selected member).
  showComponentActions: function(component) {
    if (component.isInstalled()) {
      if (!component.config.uninstallSupport) this.showActions('installed', ['cannotRemove']);
      else if (component.markedFor == 'remove') this.showActions('not-installed', ['leaveInstalled']);
      else this.showActions('installed', ['remove']);
    } else if (component.markedFor == 'install') {
      // A mark of its own: what is only asked for must not look installed already.
      this.showActions('to-install', ['leaveNotInstalled']);
    } else {
      this.showActions('not-installed', ['install']);
    }
  }
};

Om.Mixin.ComponentDropdown = {
  dropdownActions: function() {
    if (this.isInstalled()) {
      return [{ name: 'leaveInstalled', key: 'web_components_dropdown_leave_installed', run: this.leaveInstalled },
              this.config.uninstallSupport ?
                { name: 'remove', key: 'web_components_dropdown_delete', run: this.remove } :
                { name: 'cannotRemove', key: 'web_components_uninstall_not_supported', disabled: true }];
    }
    return [{ name: 'leaveNotInstalled', key: 'web_components_dropdown_do_not_install', run: this.leaveNotInstalled },
            { name: 'install', key: 'web_components_dropdown_to_install', run: this.install }];
  },
  refreshDropdown: function() { this.showComponentActions(this); }
};

Om.Mixin.GroupDropdown = {
  dropdownActions: function() {
    return [{ name: 'remove', key: 'web_components_dropdown_delete', run: this.remove },
            { name: 'install', key: 'web_components_dropdown_to_install', run: this.install }];
  },
  refreshDropdown: function() {
    var selected = this.selectedCount(), total = this.totalCount();
    if (selected == 0) this.showActions('not-installed', ['install']);
    else if (selected < total) this.showActions('partly-installed', ['remove', 'install']);
    else this.showActions('installed', ['remove']);
  }
};

Om.Mixin.RadioDropdown = {
  dropdownActions: function() {
    return [{ name: 'install', key: 'web_components_dropdown_to_install', run: this.install },
            { name: 'remove', key: 'web_components_dropdown_delete', run: this.remove },
            { name: 'leaveInstalled', key: 'web_components_dropdown_leave_installed', run: this.leave },
            { name: 'leaveNotInstalled', key: 'web_components_dropdown_do_not_install', run: this.leave },
            { name: 'cannotRemove', key: 'web_components_uninstall_not_supported', disabled: true }];
  },
  refreshDropdown: function() {
    if (this.markedFor == 'install' && !this.selected && this.members.length) {
      var member = this.members[0];
      this.selected = member;
      member.radio.checked = true;
      member.install();
      return;
    }
    if (!this.selected) this.showActions('not-installed', ['install']);
    else this.showComponentActions(this.selected);
  }
};

Om.Mixin.Expand = {
  buildExpand: function() {
    this.expander = new Element('span', { 'class': 'plus-minus' });
    this.expander.observe('click', function() { this.setExpanded(!this.expanded); }.bind(this));
    this.row.insert(this.expander);
    this.expanded = false;
    this.expandChecked = false;
  },
  setExpanded: function(expanded) {
    this.expanded = expanded;
    this.element.removeClassName(expanded ? 'collapsed' : 'expanded').addClassName(expanded ? 'expanded' : 'collapsed');
    this.list[expanded ? 'show' : 'hide']();
  },
  // Groups start collapsed; the first refresh opens those that hold a change.
  refreshExpand: function() {
    if (this.expandChecked) return;
    this.expandChecked = true;
    this.setExpanded(this.hasChanges());
  }
};

Om.ComponentGroup = Class.create(Om.ComponentBase, {
  setUp: function() {
    this.members = [];
    this.subgroups = [];
  },
  buildList: function(item) {
    this.list = new Element('ul', { 'class': 'component-group-box' });
    item.insert(this.list);
  },
  stateHook: function() {
    var state = this.markedFor;
    this.members.each(function(c) {
      if (state == 'install') c.install();
      else if (state == 'remove') c.remove();
      else if (c.isInstalled()) c.leaveInstalled();
      else c.leaveNotInstalled();
    });
    this.subgroups.each(function(g) {
      if (state == 'install') g.install(); else if (state == 'remove') g.remove(); else g.leave();
    });
  },
  leave: function() { this.setState('leave'); },
  isInstalled: function() { return this.members.any(function(c) { return c.isInstalled(); }); },
  isSelected: function() { return this.totalCount() > 0 && this.selectedCount() >= this.totalCount(); },
  hasChanges: function() {
    return this.members.any(function(c) { return c.hasChanges(); }) ||
           this.subgroups.any(function(g) { return g.hasChanges(); });
  },
  selectedCount: function() {
    return this.members.inject(0, function(n, c) { return n + (c.isSelected() ? 1 : 0); }) +
           this.subgroups.inject(0, function(n, g) { return n + g.selectedCount(); });
  },
  totalCount: function() {
    return this.members.length + this.subgroups.inject(0, function(n, g) { return n + g.totalCount(); });
  },
  // A member joins; the first selected member of a radio group becomes its choice.
  addMember: function(component) { this.members.push(component); }
});

Om.ComponentRadioGroup = Class.create(Om.ComponentGroup, {
  setUp: function() {
    this.members = [];
    this.subgroups = [];
    this.selected = null;
  },
  addMember: function(component) {
    this.members.push(component);
    if (!this.selected && component.isSelected()) this.selected = component;
  },
  stateHook: function() {
    var member = this.selected;
    // Installing a group that has no choice yet takes its first member: the menu asks
    // for it, and so does the group's check box, which would otherwise clear itself again.
    if (!member && this.markedFor == 'install' && this.members.length) {
      member = this.selected = this.members[0];
      if (member.radio) member.radio.checked = true;
    }
    if (!member) return;
    if (this.markedFor == 'install') member.install();
    else if (this.markedFor == 'remove') member.remove();
    else if (member.isInstalled()) member.leaveInstalled();
    else member.leaveNotInstalled();
  },
  leave: function() {
    if (this.product.config.uninstall) { this.setState('leave'); return; }
    this.updateAppearance();
  },
  selectSubcomponent: function(member) {
    var previous = this.selected;
    if (previous && previous !== member) {
      if (previous.isInstalled()) previous.remove(); else previous.leaveNotInstalled();
    }
    this.selected = member;
    if (member.isInstalled() && member.config.action == 'up2date') member.leaveInstalled(); else member.install();
    this.updateAppearance();
  },
  selectedCount: function() { return this.selected && this.selected.isSelected() ? 1 : 0; },
  totalCount: function() { return this.members.length ? 1 : 0; }
});

// Groups of the update page that have nothing to update are left out.
Om.Mixin.HideWhenEmpty = { hideWhenEmpty: true };

Om.ComponentGroup.Modern = Class.create(Om.ComponentGroup, Om.Mixin.Expand, Om.Mixin.Dropdown, Om.Mixin.GroupDropdown,
                                        Om.Mixin.Hint);
Om.ComponentGroup.Old = Class.create(Om.ComponentGroup, Om.Mixin.Expand, Om.Mixin.Hint, Om.Mixin.GroupCheckbox);
Om.ComponentGroup.Update = Class.create(Om.ComponentGroup.Old, Om.Mixin.HideWhenEmpty);
Om.ComponentRadioGroup.Modern = Class.create(Om.ComponentRadioGroup, Om.Mixin.Expand, Om.Mixin.Dropdown,
                                             Om.Mixin.RadioDropdown);
Om.ComponentRadioGroup.Old = Class.create(Om.ComponentRadioGroup, Om.Mixin.Expand, Om.Mixin.GroupCheckbox);
Om.ComponentRadioGroup.Update = Class.create(Om.ComponentRadioGroup.Old, Om.Mixin.HideWhenEmpty);

Om.Component = {};
Om.Component.Modern = Class.create(Om.ComponentBase, Om.Mixin.Dropdown, Om.Mixin.ComponentDropdown, Om.Mixin.Hint,
                                   Om.Mixin.Regular);
Om.Component.Old = Class.create(Om.ComponentBase, Om.Mixin.Hint, Om.Mixin.StatusIcon, Om.Mixin.Checkbox,
                                Om.Mixin.Regular);
Om.Component.Radio = Class.create(Om.ComponentBase, Om.Mixin.Hint, Om.Mixin.Radio, Om.Mixin.Regular);
Om.Component.RadioOld = Class.create(Om.Component.Radio, Om.Mixin.StatusIcon);
Om.Component.Update = Class.create(Om.ComponentBase, Om.Mixin.Checkbox, Om.Mixin.Regular);

Om.Product = Class.create({
  initialize: function(id, config) {
    this.id = id;
    this.config = config;
    this.items = [];
    this.components = [];
    this.groups = [];
    this.appearanceOn = false;
    this.buildElement();
    config.components.each(function(entry) { this.addItem(this, entry); }, this);
    this.appearanceOn = true;
    this.components.each(function(c) { c.updateAppearance(); });
    this.groups.concat(this.items.filter(function(i) { return i.members; })).uniq().each(function(g) {
      g.updateAppearance();
    });
    this.componentsField.value = this.components.map(function(c) { return c.config.id; }).join(' ');
    if (!updateComponentsMode && config.uninstall) $('page').addClassName('l-dropdowns');
    Om._products.push(id);
    if (this.afterBuild) this.afterBuild();
  },
  buildElement: function() {
    this.element = new Element('div', { 'class': 'sh-box' });
    this.heading = new Element('div', { 'class': 'heading' });
    var title = Om.textElement('span', 'product-name', this.config.name);
    title.observe('click', function() { this.element.toggleClassName('hide-list'); this.list.toggle(); }.bind(this));
    this.heading.insert(title);
    this.list = new Element('ul', { 'class': 'component-list' });
    this.componentsField = new Element('input', { type: 'hidden', name: this.id + '_components' });
    this.element.insert(this.heading).insert(this.list).insert(this.componentsField);
  },
  registerComponent: function(component) { this.components.push(component); },
  addItem: function(parent, entry) {
    var item;
    if (entry.type == 'component') {
      if (updateComponentsMode && !(entry.action == 'update' || entry.action == 'upgrade' || entry.markedForInstall))
        return;
      item = Om.createComponent(this, parent, entry);
      if (parent === this) this.items.push(item); else parent.addMember(item);
      parent.list.insert(item.getHtmlElement());
      return;
    }
    item = Om.createAnyComponentGroup(this, parent, entry);
    if (parent === this) this.items.push(item); else { this.groups.push(item); parent.subgroups.push(item); }
    entry.components.each(function(child) { this.addItem(item, child); }, this);
    if (item.hideWhenEmpty && item.totalCount() == 0) return;
    parent.list.insert(item.getHtmlElement());
  },
  updateAppearance: function() {},
  show: function() { this.element.show(); },
  hide: function() { this.element.hide(); },
  getHtmlElement: function() { return this.element; }
});

// A product without removal support may hide what is installed already.
Om.Product.WithHidableInstalledComponents = Class.create(Om.Product, {
  afterBuild: function() {
    var box = new Element('input', { type: 'checkbox', 'class': 'chbox' });
    var label = new Element('label', { 'class': 'show-only' });
    label.insert(box);
    label.appendChild(document.createTextNode(Om.text('web_show_only_installed')));
    this.heading.insert(label);
    box.checked = true;
    var apply = function() {
      this.components.each(function(c) {
        if (!c.isInstalled()) return;
        if (box.checked) c.hide(); else c.show();
      });
    }.bind(this);
    box.observe('click', apply);
    apply();
  }
});

Om.createProduct = function(id, config) {
  if (updateComponentsMode || config.uninstall) return new Om.Product(id, config);
  return new Om.Product.WithHidableInstalledComponents(id, config);
};

Om.createAnyComponentGroup = function(product, parent, config) {
  var radio = config.type == 'radiogroup';
  var family = radio ? Om.ComponentRadioGroup : Om.ComponentGroup;
  if (updateComponentsMode) return new family.Update(product, parent, config);
  return product.config.uninstall ? new family.Modern(product, parent, config) : new family.Old(product, parent, config);
};

Om.createComponent = function(product, parent, config) {
  if (updateComponentsMode) return new Om.Component.Update(product, parent, config);
  if (parent.selectSubcomponent)
    return product.config.uninstall ? new Om.Component.Radio(product, parent, config)
                                    : new Om.Component.RadioOld(product, parent, config);
  return product.config.uninstall ? new Om.Component.Modern(product, parent, config)
                                  : new Om.Component.Old(product, parent, config);
};

Om.start = function() {
  try {
    var container = $('products-container');
    for (var id in products) {
      if (!products.hasOwnProperty(id)) continue;
      container.insert(Om.createProduct(id, products[id]).getHtmlElement());
    }
    $('product_list').value = Om._products.join(' ');
  } catch (e) {
    alert(e);
  }
};

document.observe('dom:loaded', Om.start);
