object A: T
  Caption = #99999999999999999999999
end
